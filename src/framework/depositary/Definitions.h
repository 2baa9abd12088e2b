#pragma once

#include "engine/Runtime.h"

#include <memory>
#include <string_view>
#include <vector>

namespace framework {

class SymbolSheet;
class VectorElement;

/// The program's own symbols by linkage name: the framework's pictures, then those of every sheet loaded since.
class Definitions : public engine::Singleton<Definitions> {
public:
    void add(std::shared_ptr<const SymbolSheet> sheet) { _sheets.push_back(std::move(sheet)); }

    /// A new instance, or null when there is no such symbol.
    std::shared_ptr<VectorElement> create(std::string_view symbol) const;

private:
    friend class engine::Runtime;
    Definitions();

    std::vector<std::shared_ptr<const SymbolSheet>> _sheets;
};

} // namespace framework
