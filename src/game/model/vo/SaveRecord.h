#pragma once

#include "game/model/vo/LevelRecords.h"
#include "game/model/vo/TowerRecords.h"

#include <map>
#include <optional>
#include <string>

namespace game {

/// Best score by level key.
using LevelScores = std::map<std::string, int, std::less<>>;

/// The keys of a save slot. Saving writes the keys that are present and leaves the others as they are stored.
struct SaveRecord {
    std::optional<int> gold;
    std::optional<int> lastCompletedLvl; ///< despite its name, the level that the slot opens on
    std::optional<LevelsStates> objLevelsStates;
    std::optional<int> maxLevel;
    std::optional<std::string> date;
    std::optional<TowersUpgradeLevels> towUpLvls;
    std::optional<int> score;
    std::optional<LevelScores> dicLvlsScore;
};

/// The stored volumes. One that was never stored counts as switched on.
struct MediaRecord {
    std::optional<double> sound;
    std::optional<double> music;
};

} // namespace game
