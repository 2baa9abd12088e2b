#pragma once

#include "engine/display/MovieClip.h"
#include "game/Engine.h"

#include <memory>

namespace game {

class IUnit;

/// An archer's arms and bow: a clip of its own that turns towards the target. It starts to draw when its archer's body
/// enters the attack loop, and goes round one frame per tick until the target is gone.
class Bow {
public:
    /// The arrow leaves now.
    bool isReleasing() const { return clip->currentFrame() == RELEASE_FRAME; }
    /// One tick, after the archer's own.
    void follow(const IUnit& archer);

    std::shared_ptr<MovieClip> clip;

private:
    static constexpr int RELEASE_FRAME = 17;

    bool _isDrawing = false;
};

} // namespace game
