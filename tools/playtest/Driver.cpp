/*
 * Runs the game frame by frame on a headless host and turns a player's gestures into pointer
 * events. Waits and gestures go through frames(), which calls the hooks and throws as soon as the
 * host reports a failure. Each pointer event is followed by one frame, so a tap takes two frames
 * and a drag ten.
 */
#include "playtest/Driver.h"

#include "engine/Engine.h"
#include "engine/core/Numbers.h"
#include "game/Application.h"
#include "game/model/data/XMLassets.h"
#include "platform/native/Files.h"
#include "platform/native/PictureFiles.h"

namespace playtest {

using Phase = platform::PointerEvent::Phase;

// Only the data is moved out of the options, so the step can still be read afterwards.
Driver::Driver(DriverOptions options) : _host(options.host), _data(std::move(options.data)), _step(options.host.step) {
    launch();
}

void Driver::restart() {
    _host.stop();
    launch();
}

void Driver::launch() {
    _host.start([](platform::Host& host) { return std::make_unique<game::Application>(host); });
    // The replacements are kept in _data and handed over after each start, so a restart plays with
    // the same data as the first launch.
    for (const auto& [name, text] : _data)
        game::XMLassets::replaceFile(name, text);
}

void Driver::frames(int count) {
    for (int i = 0; i < count; ++i) {
        if (beforeFrame) beforeFrame();
        _host.frames();
        // Checked before onFrame, which therefore does not see a frame that failed.
        if (_host.failure()) throw std::runtime_error(*_host.failure());
        if (onFrame) onFrame();
    }
}

void Driver::wait(double seconds) {
    // Part of a frame counts as a whole one, but a quotient of 6.0000000001 left by the division
    // must give 6 frames, not 7.
    constexpr double ROUNDING = 1e-9;
    frames(engine::toInt(std::ceil(seconds / _step - ROUNDING)));
}

bool Driver::waitUntil(const std::function<bool()>& done, double seconds) {
    // The condition is asked before the first frame and once more after the last, so one that
    // already holds costs no frame.
    for (int left = engine::toInt(seconds / _step); !done(); --left) {
        if (left <= 0) return false;
        frames();
    }
    return true;
}

void Driver::down(Point position, int finger) {
    point(Phase::Down, position, finger);
}

void Driver::move(Point position, int finger) {
    point(Phase::Move, position, finger);
}

void Driver::up(Point position, int finger) {
    point(Phase::Up, position, finger);
}

void Driver::point(Phase phase, Point position, int finger) {
    // The host takes window pixels, so the stage position is converted anew for each event.
    const Point pixel = engine::Engine::getInstance().stageToWindow() * position;
    _host.pointer({phase, pixel.x, pixel.y, finger});
    frames();
}

void Driver::tap(Point position) {
    down(position);
    up(position);
}

void Driver::drag(Point from, Point to) {
    down(from);
    carry(from, to);
}

void Driver::carry(Point from, Point to) {
    constexpr int MOVES = 8;
    // From x 0 to 80 this moves to 10, 20 and so on up to 70. The last move uses the target
    // itself, so no rounding shifts the point of release.
    for (int i = 1; i < MOVES; ++i)
        move(from + (to - from) * (static_cast<double>(i) / MOVES));
    move(to);
    up(to);
}

void Driver::shot(const std::string& file) {
    if (!platform::writeFile(file, platform::encodePng(_host.screenshot()))) throw BadCommand("cannot write " + file);
}

GameState Driver::state() {
    GameState state = GameState::read();
    state.frame = _host.frameCount();
    state.sounds = std::exchange(_host.sounds(), {});
    state.calls = std::exchange(_host.calls(), {});
    return state;
}

engine::DisplayObject* Driver::find(std::string_view name) {
    engine::DisplayObject* topmost = nullptr;
    forEachVisible([&](engine::DisplayObject& object) {
        if (object.name == name) topmost = &object;
    });
    return topmost;
}

Point Driver::centerOf(std::string_view name) {
    const engine::DisplayObject* object = find(name);
    if (!object) throw BadCommand("nothing visible is named " + std::string(name));
    return object->getBounds(nullptr).center();
}

} // namespace playtest
