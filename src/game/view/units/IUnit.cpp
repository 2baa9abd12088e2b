/*
 * Reads the tile's id, giving an empty view without a tile.
 */
#include "game/view/units/IUnit.h"

#include "game/view/game/Tile.h"

namespace game {

std::string_view IUnit::currTileId() const {
    return _currentTile ? _currentTile->id : std::string_view{};
}

} // namespace game
