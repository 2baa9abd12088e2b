#pragma once

#include "game/view/ViewElement.h"

#include <memory>

namespace game {

/// Shows how much of a reference health is left. It never reads its owner: it is told.
class IHealthBar : public ViewElement {
public:
    virtual void update(double value) = 0;

    /// The fill; its frames are high, middle and low health.
    std::shared_ptr<engine::MovieClip> bar;
    /// What a full bar stands for; 0 until it is set.
    double health = 0;
};

} // namespace game
