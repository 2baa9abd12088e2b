#pragma once

#include "engine/core/Geometry.h"
#include "platform/headless/HeadlessHost.h"
#include "playtest/GameState.h"

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {
class DisplayObject;
}

namespace playtest {

using engine::Point;

/// The driver was asked for something that makes no sense; the game is not at fault.
struct BadCommand : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct DriverOptions {
    platform::HeadlessOptions host;
    /// Data files by name ("levels.xml"), each replacing the embedded one.
    std::map<std::string, std::string> data;
};

/// Runs the real game on the headless host and acts on it as a player does, through the pointer. Positions are on the
/// 1024 x 768 stage. While it lives its game is the current run, so a test may also ask the proxies directly.
class Driver {
public:
    /// The game is launched, but has not had a frame yet.
    explicit Driver(DriverOptions options = {});
    virtual ~Driver() = default;

    platform::HeadlessHost& host() { return _host; }

    /// Quits without warning and launches again, with whatever had been saved.
    void restart();

    /// Throws once the game has told the player that it cannot go on.
    void frames(int count = 1);
    void wait(double seconds);
    /// Runs frames until `done` holds, and says whether that happened in time.
    bool waitUntil(const std::function<bool()>& done, double seconds);

    // One pointer event, then one frame.
    void down(Point position, int finger = 0);
    void move(Point position, int finger = 0);
    void up(Point position, int finger = 0);

    void tap(Point position);
    void drag(Point from, Point to);
    /// Taps the centre of the topmost visible object of that instance name.
    void press(std::string_view name) { tap(centerOf(name)); }
    void focus(bool active) { _host.setActive(active); }

    void shot(const std::string& file);
    /// Reading the state empties the lists of sounds and calls.
    GameState state();

    /// The topmost visible object of that instance name, or null.
    static engine::DisplayObject* find(std::string_view name);
    static Point centerOf(std::string_view name);

    // Run before and after every frame.
    std::function<void()> beforeFrame;
    std::function<void()> onFrame;

protected:
    /// The rest of a drag, with the pointer already down.
    void carry(Point from, Point to);

private:
    void launch();
    void point(platform::PointerEvent::Phase phase, Point position, int finger);

    platform::HeadlessHost _host;
    std::map<std::string, std::string> _data;
    double _step;
};

} // namespace playtest
