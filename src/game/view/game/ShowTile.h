#pragma once

#include "engine/display/Quad.h"

namespace game {

/// A plain rectangle for marking a tile of the grid.
class ShowTile : public engine::Quad {
public:
    using Quad::Quad;

    void destroy() { removeFromParent(true); }
};

} // namespace game
