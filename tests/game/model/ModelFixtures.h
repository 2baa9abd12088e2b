#pragma once

#include "engine/bus/Facade.h"
#include "platform/headless/HeadlessHost.h"

#include <memory>
#include <string>
#include <utility>

namespace test {

/// A run with no game in it, for the parts of the model that stand alone.
struct BareRun {
    explicit BareRun(platform::HeadlessOptions options = {}) : host(std::move(options)) {}

    platform::HeadlessHost host;
    engine::Runtime runtime{host};
};

/// Hands `handler` every later posting of the notification, after the game's own mediators have had it.
template <class Body, class Handler>
void overhear(const engine::Notification<Body>& notification, Handler handler) {
    struct Ear : engine::Mediator {
        Ear(const engine::Notification<Body>& heard, Handler onHeard)
            : Mediator("Ear_" + std::string(heard.name)), notification(heard), handler(std::move(onHeard)) {}

        void interests(engine::Interests& on) override { on(notification, handler); }

        const engine::Notification<Body>& notification;
        Handler handler;
    };
    engine::Facade::getInstance().addMediator(std::make_shared<Ear>(notification, std::move(handler)));
}

} // namespace test
