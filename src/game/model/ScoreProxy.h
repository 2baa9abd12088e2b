#pragma once

#include "engine/bus/Proxy.h"
#include "game/model/vo/SaveRecord.h"

#include <string_view>

namespace game {

/// Holds the scores of the save slot in use; ScoreManager has the rules.
class ScoreProxy : public engine::Proxy {
public:
    static constexpr std::string_view NAME = "ScoreProxy";

    int totalScore = 0;
    LevelScores dicScoreLvl;
};

} // namespace game
