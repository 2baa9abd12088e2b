/*
 * Keeps a run's singletons in two lists: _slots finds one by the number of its type, _singletons
 * owns them in the order of their making.
 */
#include "engine/Runtime.h"

#include "engine/audio/SoundMixer.h"
#include "engine/core/Trace.h"
#include "platform/Host.h"

#include <utility>

namespace engine {

Runtime::Runtime(platform::Host& host)
    : _host(host), _previous(std::exchange(_current, this)), _sounds(std::make_unique<SoundMixer>(host)) {}

Runtime::~Runtime() {
    // _current still points here during this loop, so a singleton's destructor can reach host()
    // and sounds().
    while (!_singletons.empty())
        _singletons.pop_back();
    _current = _previous;
}

std::size_t Runtime::newSlot() {
    // Shared by all runs, so a type keeps its number for the whole process.
    static std::size_t count = 0;
    return count++;
}

void Runtime::adopt(std::size_t slot, std::unique_ptr<Trackable> singleton) {
    if (slot >= _slots.size()) _slots.resize(slot + 1);
    _slots[slot] = singleton.get();
    _singletons.push_back(std::move(singleton));
}

double random() {
    return host().random().next();
}

void traceLine(std::string_view line) {
    if (host().capabilities().isDebugger) host().log(line);
}

} // namespace engine
