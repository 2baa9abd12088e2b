/*
 * Builds the engine's base first and only then starts the launch through Preloader, as
 * construction's last step.
 */
#include "game/Application.h"

#include "game/Preloader.h"

namespace game {

Application::Application(platform::Host& host) : engine::Application(host) {
    Preloader::getInstance().iniP();
}

std::unique_ptr<platform::Application> Application::create(platform::Host& host) {
    return std::make_unique<Application>(host);
}

} // namespace game
