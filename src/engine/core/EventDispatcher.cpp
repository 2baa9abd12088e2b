/*
 * Keeps a dispatcher's listeners in one list and runs the matching ones when an event is sent.
 * Adding and removing pick entries by event name, owner and method key. Sending settles which
 * dispatchers to visit, then passes one event object to each in turn, target first, so a change
 * that a handler makes to it is seen further on.
 */
#include "engine/core/EventDispatcher.h"

#include <vector>

namespace engine {

// A blank `wantedMethod` accepts any method, which is how one call removes all that an owner has
// for an event.
bool EventDispatcher::Listener::matches(std::string_view wantedType, const Trackable* wantedOwner,
                                        const MethodKey& wantedMethod) const {
    return type == wantedType && owner.watches(wantedOwner) && (wantedMethod == MethodKey{} || method == wantedMethod);
}

void EventDispatcher::addListener(Listener listener) {
    _listeners.removeIf([](const Listener& old) { return old.owner.expired(); });
    const auto owner = listener.owner.hold();
    const auto isSame = [&](const Listener& old) { return old.matches(listener.type, owner.get(), listener.method); };
    // Callables other than methods have a blank key and cannot be told apart, so adding the same
    // lambda twice runs it twice.
    if (listener.method != MethodKey{} && _listeners.findIf(isSame)) return;
    _listeners.add(std::make_shared<Listener>(std::move(listener)));
}

void EventDispatcher::removeListener(std::string_view type, const Trackable* owner, const MethodKey& method) {
    _listeners.removeIf([&](const Listener& listener) { return listener.matches(type, owner, method); });
}

void EventDispatcher::removeEventListeners(const Trackable* owner) {
    _listeners.removeIf([owner](const Listener& listener) { return listener.owner.watches(owner); });
}

bool EventDispatcher::hasListener(std::string_view type) const {
    return _listeners.findIf([type](const Listener& listener) {
        return listener.type == type && !listener.owner.expired();
    }) != nullptr;
}

void EventDispatcher::dispatch(std::string_view type, bool bubbles, Event& event) {
    // If `lock()` gives null, the result still points at the dispatcher but does not keep it
    // alive.
    const auto held = [](EventDispatcher* dispatcher) {
        return std::shared_ptr<EventDispatcher>(dispatcher->weak_from_this().lock(), dispatcher);
    };
    event.target = this;
    if (!bubbles) {
        if (!_listeners.empty()) held(this)->deliver(type, event);
        return;
    }

    // The route is fixed first: a listener may well take the target off the display list.
    std::vector<std::shared_ptr<EventDispatcher>> route;
    for (EventDispatcher* stop = this; stop; stop = stop->bubblesTo())
        route.push_back(held(stop));
    for (const auto& stop : route)
        stop->deliver(type, event);
}

void EventDispatcher::deliver(std::string_view type, Event& event) {
    event.currentTarget = this;
    for (const auto& listener : _listeners) {
        if (listener->type != type) continue;
        // The handler carries a bare owner pointer, so it must not run once the owner has expired.
        if (const auto owner = listener->owner.hold()) listener->handler(event);
    }
}

} // namespace engine
