/*
 * Names mediators by kind and number, keeping two indexes in step: entries by object address for
 * removal, and numbers in use for naming.
 */
#include "game/model/MediatorsRegistry.h"

#include <algorithm>

namespace game {

std::string MediatorsRegistry::enter(std::string_view kind, const DisplayObject& object) {
    int highest = 0;
    for (const auto& [otherKind, numbers] : _numbers) {
        // With 1 and 3 in use the next is 4. Kinds whose names contain this one count too.
        if (!numbers.empty() && otherKind.find(kind) != std::string_view::npos)
            highest = std::max(highest, *numbers.rbegin());
    }

    const Entry entry{kind, highest + 1};
    _numbers[kind].insert(entry.number);
    _entries.emplace(&object, entry);
    return entry.name();
}

void MediatorsRegistry::removeMediatorRegistarion(const DisplayObject& object) {
    // The mediator may be the object's last owner, so only the address is used from here on.
    const DisplayObject* const key = &object;
    // An object can have several entries, and each leaves both indexes before its mediator is
    // dropped.
    while (const auto node = _entries.extract(key)) {
        const Entry& entry = node.mapped();
        _numbers[entry.kind].erase(entry.number);
        engine::Facade::getInstance().dropMediator(entry.name());
    }
}

void MediatorsRegistry::resetRegisteredMediators() {
    // Starts from begin() again, since one removal can erase several entries.
    while (!_entries.empty())
        removeMediatorRegistarion(*_entries.begin()->first);
}

} // namespace game
