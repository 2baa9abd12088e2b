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
    /// Takes the clip, which is to turn about `pivot`, measured from the middle of its left edge.
    void hold(std::shared_ptr<MovieClip> bowMC, Point pivot);

    Point position() const { return _bowMC->position(); }
    /// The arrow leaves now.
    bool isReleasing() const { return _bowMC && _bowMC->currentFrame() == RELEASE_FRAME; }
    /// One tick, after the archer's own.
    void follow(const IUnit& archer);

private:
    static constexpr int RELEASE_FRAME = 17;

    std::shared_ptr<MovieClip> _bowMC;
    bool _bowIsPlaying = false;
};

} // namespace game
