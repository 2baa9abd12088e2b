#pragma once

#include "framework/depositary/MorvaneGameFrameworkAbstractMediaDepositary.h"

#include <string_view>

namespace game {

/// The game's sound library. It starts loading as it is made, and the game does not wait for it.
class GameMediaDepositary : public framework::MorvaneGameFrameworkAbstractMediaDepositary {
public:
    static constexpr std::string_view NAME = "depositary_media";

    GameMediaDepositary();
};

} // namespace game
