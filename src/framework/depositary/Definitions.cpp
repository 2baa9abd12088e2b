/*
 * Creates symbols by asking the sheets in the order they were added, the framework's own first, so
 * an earlier sheet hides a later one's symbol of the same name.
 */
#include "framework/depositary/Definitions.h"

#include "embedded/frameworkData.h"
#include "framework/depositary/vector/SymbolSheet.h"

namespace framework {

Definitions::Definitions() {
    add(std::make_shared<SymbolSheet>(embedded::frameworkData("symbols.xml")));
}

VectorElementPtr Definitions::create(std::string_view symbol) const {
    for (const auto& sheet : _sheets) {
        if (VectorElementPtr instance = sheet->create(symbol)) return instance;
    }
    return nullptr;
}

} // namespace framework
