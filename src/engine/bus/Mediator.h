#pragma once

#include "engine/bus/Notification.h"
#include "engine/core/Trackable.h"

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Interests;

/// Stands between the bus and some part of the display list.
class Mediator : public Trackable {
public:
    explicit Mediator(std::string_view name) : _mediatorName(name) {}

    const std::string& mediatorName() const { return _mediatorName; }

    /// Lists the notifications to hear, each with its handler: `on(TIMER_TICK, &TowersMediator::onTick);`
    virtual void interests(Interests& /*on*/) {}

    virtual void onRegister() {}
    virtual void onRemove() {}

private:
    std::string _mediatorName;
};

/// What one mediator wants to hear.
class Interests {
public:
    struct Interest {
        const NotificationBase* notification;
        std::function<void(const void* body)> onNotification;
    };

    explicit Interests(Mediator& mediator) : _mediator(mediator) {}

    /// `method` is one of the mediator's own, taking the body or nothing.
    template <class Body, class Signature, class Self>
    void operator()(const Notification<Body>& notification, Signature Self::*method) {
        auto* self = static_cast<Self*>(&_mediator);
        _list.push_back({&notification, [self, method]([[maybe_unused]] const void* body) {
                             if constexpr (std::is_invocable_v<decltype(method), Self*>)
                                 (self->*method)();
                             else
                                 (self->*method)(*static_cast<const Body*>(body));
                         }});
    }

    /// `handler` is any callable taking the body or nothing.
    template <class Body, class Handler>
    void operator()(const Notification<Body>& notification, Handler handler) {
        _list.push_back({&notification, [handler]([[maybe_unused]] const void* body) {
                             if constexpr (std::is_invocable_v<Handler>)
                                 handler();
                             else
                                 handler(*static_cast<const Body*>(body));
                         }});
    }

    std::vector<Interest> take() { return std::move(_list); }

private:
    Mediator& _mediator;
    std::vector<Interest> _list;
};

} // namespace engine
