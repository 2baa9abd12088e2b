#pragma once

#include "game/Application.h"
#include "game/Engine.h"
#include "game/model/GameProxy.h"
#include "platform/headless/HeadlessHost.h"

#include <gmock/gmock.h>

#include <utility>

namespace test {

using Calls = std::vector<platform::Call>;

/// The real game on the headless host, from before its first frame.
struct Launch {
    explicit Launch(platform::Edition edition) : host({.edition = edition}) {}

    void run(double seconds = 2) {
        host.start(game::Application::create);
        host.wait(seconds);
    }

    static bool hasStarted() { return engine::findProxy<game::GameProxy>() != nullptr; }

    /// The calls to the outside since the last time, without those for analytics.
    Calls takeCalls() {
        std::erase_if(host.calls(), [](const platform::Call& call) { return call.front() == "trackEvent"; });
        return std::exchange(host.calls(), {});
    }

    platform::HeadlessHost host;
};

} // namespace test
