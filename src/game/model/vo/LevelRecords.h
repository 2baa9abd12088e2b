#pragma once

#include "game/model/data/Constants.h"

#include <map>
#include <string>
#include <vector>

namespace game {

struct StartTower {
    std::string towid; ///< a short id, such as "b_0"
    std::string tid;   ///< row and column, such as "5_6"
    int upLvl = 0;
};

/// A run of one kind of enemy from one side. Times are in milliseconds.
struct WaveLine {
    std::string id; ///< the unit's class name
    Side from = Side::NONE;
    double start = 0;
    double delay = 0;
    int amount = 0; ///< still to be released
    int maxUnits = 0;
};

struct Wave {
    std::vector<WaveLine> units;
    double delay = 0; ///< milliseconds
    std::string id;
};

struct LevelRecord {
    std::vector<std::string> availableTowers; ///< class names
    int helpPage = 0;
    std::vector<std::string> availableMagics; ///< class names
    std::vector<StartTower> stower;
    double stwcd = UNSET;
    std::vector<Wave> waves;
    int bgNum = 0;
};

struct LevelStateRecord {
    LevelState state = LevelState::LEVEL_STATE_AVAILABLE;
    int stLen = 0; ///< the best stars of a finished level

    bool operator==(const LevelStateRecord&) const = default;
};

/// By level key. A level without a record has not been reached.
using LevelsStates = std::map<std::string, LevelStateRecord, std::less<>>;

inline std::string levelKey(int number) {
    return "level_" + std::to_string(number);
}

} // namespace game
