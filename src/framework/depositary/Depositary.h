#pragma once

#include "engine/core/EventDispatcher.h"

#include <string>
#include <string_view>

namespace framework {

/// A named store of assets. One that loads its assets posts engine::COMPLETE once, when it has them; a listener added
/// later is never called, so ask `completed` first.
class Depositary : public engine::EventDispatcher {
public:
    const std::string& name() const { return _name; }
    bool completed() const { return _completed; }

protected:
    explicit Depositary(std::string_view name) : _name(name) {}

    void complete() {
        _completed = true;
        dispatchEvent(engine::COMPLETE);
    }

private:
    std::string _name;
    bool _completed = false;
};

} // namespace framework
