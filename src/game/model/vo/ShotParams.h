#pragma once

#include "game/Engine.h"

#include <string>
#include <vector>

namespace game {

/// What a shooter may add to the request for a shell. Most shots carry none.
struct ShotParams {
    /// The side a mine is thrown to.
    bool sideLeft = false;
    /// A rocket's path.
    std::vector<Point> ar;
    /// The trail to attach, if any.
    std::string particleId;
};

} // namespace game
