/*
 * Runs the clock over a list of watched objects. Entries may be blanked or expire at any moment,
 * but leave the list only at the end of advanceTime, so its indices stay good while objects add
 * and remove each other.
 */
#include "engine/display/Juggler.h"

#include <algorithm>

namespace engine {

void Juggler::remove(const Trackable& object) {
    // Blanked, not erased, as an object may call this from within advanceTime; an empty watch
    // counts as expired.
    for (Entry& entry : _entries)
        if (entry.watch.watches(&object)) entry.watch = {};
}

bool Juggler::contains(const Trackable& object) const {
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const Entry& entry) { return entry.watch.watches(&object); });
}

std::size_t Juggler::size() const {
    return static_cast<std::size_t>(
        std::count_if(_entries.begin(), _entries.end(), [](const Entry& entry) { return !entry.watch.expired(); }));
}

void Juggler::advanceTime(double seconds) {
    // By index: an object may add others, which start with the next frame.
    for (std::size_t i = 0, count = _entries.size(); i < count; ++i)
        if (const auto hold = _entries[i].watch.hold()) _entries[i].object->advanceTime(seconds);
    std::erase_if(_entries, [](const Entry& entry) { return entry.watch.expired(); });
}

} // namespace engine
