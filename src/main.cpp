/*
 * Hands the game's factory to the platform and returns its exit status.
 */
#include "game/Application.h"

int main() {
    return platform::run(game::Application::create);
}
