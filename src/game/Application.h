#pragma once

#include "engine/Application.h"

#include <memory>

namespace game {

/// One whole run of the game on one host. Everything that the run makes dies with it.
class Application : public engine::Application {
public:
    explicit Application(platform::Host& host);

    /// The game's platform::ApplicationFactory.
    static std::unique_ptr<platform::Application> create(platform::Host& host);
};

} // namespace game
