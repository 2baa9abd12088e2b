/*
 * Runs the engine scene as a program of its own.
 */
#include "EngineScene.h"

int main() {
    return platform::run([](platform::Host& host) { return std::make_unique<test::EngineScene>(host); });
}
