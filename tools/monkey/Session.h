#pragma once

#include "monkey/Inspector.h"
#include "monkey/Setup.h"
#include "playtest/Driver.h"

#include <iosfwd>
#include <set>
#include <string>

namespace monkey {

class Tally;
using engine::Point;

/// One launch of the game, inspected after every frame. Every act is written down as a line of a playtest script and
/// then carried out from that very line, so the script cannot differ from what happened, even after a crash.
class Session {
public:
    Session(const Setup& setup, std::ostream& script, Tally& tally);

    // One event, then one frame. All of these throw Breach.
    void down(Point at, int finger = 0);
    void move(Point at, int finger = 0);
    void up(Point at, int finger = 0);

    void frames(int count);
    void focus(bool active);

    double seconds() { return _driver.host().frameCount() * _step; }
    const std::set<int>& fingersDown() const { return _fingersDown; }
    playtest::Driver& driver() { return _driver; }

private:
    void point(const std::string& command, Point at, int finger);
    void run(const std::string& line);
    void inspect();

    playtest::Driver _driver;
    Inspector _inspector;
    std::ostream& _script;
    Tally& _tally;
    double _step;
    std::set<int> _fingersDown;
    bool _hasFocus = true;
};

} // namespace monkey
