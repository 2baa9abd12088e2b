/*
 * Turns each act into a line of script, which run() writes, flushes and then executes. The driver
 * calls inspect() for its frames, and a Breach thrown there comes back through run(), which ends
 * the script at that frame and rethrows.
 */
#include "monkey/Session.h"

#include "engine/core/Numbers.h"
#include "monkey/Tally.h"
#include "platform/Stores.h"
#include "playtest/Script.h"

#include <ostream>

namespace monkey {

Session::Session(const Setup& setup, std::ostream& script, Tally& tally)
    : _driver(setup.driverOptions()),
      _inspector(_driver.host().storage(), setup.step),
      _script(script),
      _tally(tally),
      _step(setup.step) {
    for (const auto& [file, text] : setup.saves)
        _driver.host().storage().write(file, text);
    // The callback holds `this`, so a Session must stay where it was built.
    _driver.onFrame = [this] { inspect(); };
    _script << setup.scriptHeader();
}

void Session::down(Point at, int finger) {
    // Noted before the command runs, as its frame is already inspected with the finger down.
    _fingersDown.insert(finger);
    point("down", at, finger);
}

void Session::move(Point at, int finger) {
    point("move", at, finger);
}

void Session::up(Point at, int finger) {
    _fingersDown.erase(finger);
    point("up", at, finger);
}

void Session::frames(int count) {
    if (count > 0) run("frames " + std::to_string(count));
}

void Session::focus(bool active) {
    _hasFocus = active;
    run(active ? "focus 1" : "focus 0");
}

void Session::point(const std::string& command, Point at, int finger) {
    const auto word = [](double number) { return ' ' + std::to_string(engine::toInt(number)); };
    // The first finger goes unnamed: "down 120 45", but "down 120 45 1" for the second.
    run(command + word(at.x) + word(at.y) + (finger == 0 ? "" : word(finger)));
}

void Session::run(const std::string& line) {
    const auto lineStart = _script.tellp();
    const int frameBefore = _driver.host().frameCount();
    _script << line << '\n' << std::flush;
    try {
        playtest::runCommand(_driver, line, _script);
    } catch (const Breach& breach) {
        // The replay is to stop on the very frame, so a wait is cut short.
        const int frame = _driver.host().frameCount();
        // If "frames 15" starts after frame 100 and breaks in frame 104, it is overwritten with
        // "frames 4"; the text that follows covers what is left of the longer line.
        if (line.starts_with("frames")) _script.seekp(lineStart) << "frames " << frame - frameBefore << '\n';
        _script << "state\n# Breach in frame " << frame << ": " << breach.what() << '\n' << std::flush;
        throw;
    }
}

void Session::inspect() {
    _tally.observe(_step);
    _inspector.check({.isTouching = !_fingersDown.empty(), .hasFocus = _hasFocus});
}

} // namespace monkey
