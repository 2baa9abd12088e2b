#pragma once

#include "game/view/ViewElement.h"

#include <memory>
#include <vector>

namespace game {

class IShell;
class ITower;
class IUnit;

/// Whether a tower may stand on a tile.
enum class TileState { free, busy, limit };

/// One cell of the field, and the record of what stands on it. A tile draws nothing and has no extent of its own, so
/// its geometry comes from its position and the cell size. GameProxy owns the tiles; everyone else points at them.
class Tile : public ViewElement {
public:
    /// Takes its place in the field and its id ("5_6_tile") from the row and the column.
    Tile(int tileRow, int tileColumn, int size);

    void create() override;

    Point origin() const { return {x, y}; }
    Point centre() const { return {x + cellSize / 2.0, y + cellSize / 2.0}; }

    const int row;
    const int column;
    const int cellSize;

    TileState state = TileState::free;
    /// The tower standing here.
    std::shared_ptr<ITower> t;
    /// The enemies and the shells here, filed anew on every tick of play.
    std::vector<std::shared_ptr<IUnit>> uar;
    std::vector<std::shared_ptr<IShell>> sar;
};

} // namespace game
