#pragma once

#include "playtest/Driver.h"

#include <cstdint>
#include <map>
#include <string>

namespace monkey {

class Dice;

/// All that decides a launch of the game before the first touch.
struct Setup {
    /// Some edition, now and then a slow or a fast machine, and slots anywhere in the campaign.
    static Setup draw(Dice& dice);

    playtest::DriverOptions driverOptions() const;
    /// The comment that opens a script. Its `#$` lines are the shell commands that recreate this launch.
    std::string scriptHeader() const;

    std::uint64_t seed = 1;
    std::string edition = "desktop";
    double step = platform::FRAME_TIME;
    /// The text of each prepared store, by file name.
    std::map<std::string, std::string> saves;
};

} // namespace monkey
