#pragma once

#include "engine/display/Sprite.h"
#include "game/Engine.h"

#include <memory>

namespace game {

/// Anything the game shows, screen or field object. Its holder places it without knowing its class; its pictures sit
/// in an inner container, which can move without moving the object.
class IGameDisplayObject : public engine::Sprite {
public:
    std::shared_ptr<engine::Sprite> container;
};

} // namespace game
