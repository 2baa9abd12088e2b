#pragma once

#include "game/Engine.h"

#include <map>
#include <string>
#include <string_view>

namespace game {

/// Holds the scores of the save slot in use; ScoreManager has the rules.
class ScoreProxy : public engine::Proxy {
public:
    static constexpr std::string_view NAME = "ScoreProxy";

    ScoreProxy() : Proxy(NAME) {}

    int totalScore = 0;
    /// The best score by level id.
    std::map<std::string, int> dicScoreLvl;
};

} // namespace game
