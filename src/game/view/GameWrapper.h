#pragma once

#include "engine/display/Sprite.h"

namespace game {

/// The engine's root. It stays empty itself, and puts the game container on the stage beside it.
class GameWrapper : public engine::Sprite {
public:
    GameWrapper();
};

} // namespace game
