#pragma once

#include "game/model/data/Constants.h"
#include "game/view/ViewElement.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace game {

class IShell;
class ITower;
class IUnit;

/// One cell of the field, and the record of what stands on it. A tile draws nothing and has no extent of its own, so
/// its geometry comes from its position and the cell size. GameProxy owns the tiles; everyone else points at them.
class Tile : public ViewElement {
public:
    /// Takes its place in the field and its id ("5_6_tile") from the row and the column.
    Tile(int tileRow, int tileColumn, int size);

    void create() override;

    Point centre() const { return {x + cellSize / 2.0, y + cellSize / 2.0}; }
    bool isFree() const { return state == Constants::STATE_FREE; }
    bool isLimit() const { return state == Constants::STATE_LIMIT; }
    /// Orders tiles as their ids order as text, without touching the text.
    std::uint64_t idOrder() const { return _idOrder; }

    const int row;
    const int column;
    const int cellSize;

    TileState state = Constants::STATE_FREE;
    /// The tower standing here.
    std::shared_ptr<ITower> t;
    /// The enemies and the shells here, filed anew on every tick of play.
    std::vector<std::shared_ptr<IUnit>> uar;
    std::vector<std::shared_ptr<IShell>> sar;

private:
    std::uint64_t _idOrder = 0;
};

} // namespace game
