#pragma once

#include "framework/depositary/MorvaneGameFrameworkAbstractAtlasDepositary.h"

#include <string_view>

namespace game {

/// The game's pictures and the layouts of its screens. It starts loading as it is made.
class GameAtlasDepositary : public framework::MorvaneGameFrameworkAbstractAtlasDepositary {
public:
    static constexpr std::string_view NAME = "game_depositary";

    GameAtlasDepositary();
};

} // namespace game
