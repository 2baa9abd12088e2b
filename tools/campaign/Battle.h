#pragma once

#include "campaign/Tactics.h"

#include <string>

namespace campaign {

struct LevelReport {
    std::string toJson() const;

    int level = 0;
    bool won = false;
    int stars = 0;
    double seconds = 0;
    /// Earned in the level; nothing after a defeat.
    int gold = 0;
    /// In the shop, after the level.
    int spent = 0;
};

/// From the map, plays the level until its result or its defeat is on screen. Throws when neither comes.
LevelReport fight(playtest::Player& player, int level, const Tactic& tactic);

} // namespace campaign
