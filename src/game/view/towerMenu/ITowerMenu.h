#pragma once

#include "game/view/ViewElement.h"

#include <memory>

namespace game {

class ITower;

/// The upgrade and sell buttons that pop out over one tower.
class ITowerMenu : public ViewElement {
public:
    std::shared_ptr<ITower> currentTower;
    /// The upgrade is not available.
    bool disabled = false;
    /// The next destroy() skips the closing animation.
    bool removeImmediately = false;
};

} // namespace game
