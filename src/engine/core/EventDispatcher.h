#pragma once

#include "engine/core/SafeList.h"
#include "engine/core/Trackable.h"

#include <array>
#include <cstring>
#include <functional>
#include <string_view>
#include <type_traits>

namespace engine {

class EventDispatcher;

/// What a listener is told. Events that carry data derive from it.
struct Event {
    /// Where the event was sent; for a bubbling event this is not always the object listened to.
    EventDispatcher* target = nullptr;
    EventDispatcher* currentTarget = nullptr;

    /// The sender as a T, or null when it is something else.
    template <class T>
    T* targetAs() const {
        return dynamic_cast<T*>(target);
    }
};

/// Names an event and says what it carries. One that `bubbles` goes on from its target to each ancestor.
template <class E = Event>
struct EventType {
    std::string_view name;
    bool bubbles = false;
};

inline constexpr EventType<> COMPLETE{"complete"};

/// Sends typed events to listeners, in the order they subscribed. A listener belongs to an owner and ends with it.
/// One removed during a delivery gets nothing more of it; one added during a delivery waits for the next.
class EventDispatcher : public Trackable {
public:
    /// `handler` is a method of `owner` or any callable, taking the event or nothing. A method is only added once.
    template <class E, class Owner, class Handler>
    void addEventListener(const EventType<E>& type, Owner* owner, Handler handler) {
        addListener({type.name, owner->watch(), methodKey(handler),
                     [owner, handler](const Event& event) { call(owner, handler, static_cast<const E&>(event)); }});
    }

    template <class E, class Method>
    void removeEventListener(const EventType<E>& type, const Trackable* owner, Method method) {
        removeListener(type.name, owner, methodKey(method));
    }

    /// Removes every listener that `owner` has for this event.
    template <class E>
    void removeEventListeners(const EventType<E>& type, const Trackable* owner) {
        removeListener(type.name, owner, {});
    }

    void removeEventListeners(const Trackable* owner);
    void removeEventListeners() { _listeners.clear(); }

    template <class E>
    bool hasEventListener(const EventType<E>& type) const {
        return hasListener(type.name);
    }

    template <class E>
    void dispatchEvent(const EventType<E>& type, std::type_identity_t<E> event = {}) {
        dispatch(type.name, type.bubbles, event);
    }

protected:
    /// Where a bubbling event goes next.
    virtual EventDispatcher* bubblesTo() const { return nullptr; }

private:
    /// The bytes of a pointer to a method, which tell listeners of one owner apart; all zero for other callables.
    using MethodKey = std::array<unsigned char, 2 * sizeof(void*)>;

    struct Listener {
        std::string_view type;
        Watch owner;
        MethodKey method;
        std::function<void(const Event&)> handler;

        bool matches(std::string_view wantedType, const Trackable* wantedOwner, const MethodKey& wantedMethod) const;
    };

    template <class Handler>
    static MethodKey methodKey(const Handler& handler) {
        MethodKey key{};
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            static_assert(sizeof handler <= sizeof key);
            std::memcpy(key.data(), &handler, sizeof handler);
        }
        return key;
    }

    template <class Owner, class Handler, class E>
    static void call([[maybe_unused]] Owner* owner, const Handler& handler, [[maybe_unused]] const E& event) {
        if constexpr (std::is_member_function_pointer_v<Handler>) {
            if constexpr (std::is_invocable_v<Handler, Owner*>)
                (owner->*handler)();
            else
                (owner->*handler)(event);
        } else if constexpr (std::is_invocable_v<Handler>) {
            handler();
        } else {
            handler(event);
        }
    }

    void addListener(Listener listener);
    void removeListener(std::string_view type, const Trackable* owner, const MethodKey& method);
    bool hasListener(std::string_view type) const;
    void dispatch(std::string_view type, bool bubbles, Event& event);
    void deliver(std::string_view type, Event& event);

    SafeList<Listener> _listeners;
};

} // namespace engine
