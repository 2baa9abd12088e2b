#pragma once

#include "game/model/data/Constants.h"

#include <map>
#include <string>

namespace game {

/// What one upgrade level gives (life, or a number of towers) and its price.
struct UpgradeStep {
    double value = UNSET;
    double cost = UNSET;
};

using UpgradeSteps = std::map<int, UpgradeStep>;

struct UpgradeLevels {
    int lvlLife = 0;
    int lvlAmount = 0;

    bool operator==(const UpgradeLevels&) const = default;
};

/// By tower class name.
using TowersUpgradeLevels = std::map<std::string, UpgradeLevels, std::less<>>;

/// A tower kind's life step and amount step side by side. A step past the end of its table is all unset.
struct UpgradeValues {
    double lvlLife = UNSET;
    double hp = UNSET;
    double costLife = UNSET;
    double lvlAmount = UNSET;
    double amount = UNSET;
    double costAmount = UNSET;
};

/// The terms of the towers bonus.
struct TowersWinData {
    int N = 0; ///< the most towers a field can hold
    int T = 0; ///< towers at the start, on the field and in the slots
    int B = 0; ///< towers lost
    int R = 0; ///< the bonus before deductions
    int D = 0; ///< towers left standing, besides the base
};

} // namespace game
