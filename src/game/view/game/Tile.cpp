#include "game/view/game/Tile.h"

#include <string>

namespace game {

Tile::Tile(int tileRow, int tileColumn, int size) : row(tileRow), column(tileColumn), cellSize(size) {
    x = column * cellSize;
    y = row * cellSize;
    id = std::to_string(row) + "_" + std::to_string(column) + "_" + Constants::TILE;

    // The shortest id, "0_0_tile", just fills the number.
    for (std::size_t i = 0; i < sizeof _idOrder; ++i)
        _idOrder = _idOrder << 8U | static_cast<unsigned char>(id[i]);
}

void Tile::create() {
    touchable = false;
}

} // namespace game
