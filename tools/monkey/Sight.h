#pragma once

// What the monkey and its inspector both know about the game. Each question is cheap enough for every frame.

#include "engine/display/Sprite.h"
#include "game/model/data/Global.h"

#include <array>
#include <vector>

namespace game {
class ITower;
}

namespace monkey {

inline constexpr int LEVEL_COUNT = 30;
inline constexpr std::array SLOT_FILES{"ZarnholtSlot1.json", "ZarnholtSlot2.json", "ZarnholtSlot3.json"};

template <class Kind>
std::vector<const Kind*> childrenOfKind(const engine::DisplayObjectContainer& parent) {
    std::vector<const Kind*> found;
    for (const auto& child : parent.children())
        if (const auto* object = dynamic_cast<const Kind*>(child.get())) found.push_back(object);
    return found;
}

/// Also those that no list knows of: fresh from the panel, or flying back to it.
std::vector<const game::ITower*> towersOnScreen();
/// False while the game is still loading.
bool hasModel();
/// A pop-up that halts the game is open.
bool isBlocked();
/// The battlefield is on screen and nothing is in its way: no pop-up, no change of screen.
bool isBattleOn();

} // namespace monkey
