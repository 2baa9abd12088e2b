#pragma once

#include "game/controller/managers/GameFieldManager.h"
#include "game/model/GameProxy.h"
#include "game/model/SceneryProxies.h"
#include "game/view/game/Tile.h"
#include "game/view/roofTower/IRoofTower.h"
#include "play/kinds/Field.h"

#include <set>

namespace game {

using playtest::Cell;
using testing::ElementsAre;
using testing::IsEmpty;

// The short ids of the towers, for writing levels.
inline const std::string BASE = "b_0", WALL = "b_1", ARCHERY = "b_2", RIFLES = "b_3", CANNON = "b_4", BALLISTA = "b_5";

inline constexpr int TOP_ROW = 1;
inline constexpr int BOTTOM_ROW = 6;
/// A cell on which no tower may stand.
inline constexpr Cell OUTSIDE{3, 11};

inline GameFieldManager& field() {
    return GameFieldManager::getInstance();
}

inline Tile& tileAt(Cell cell) {
    return *proxy<GameProxy>().arrTiles.at(cell.row).at(cell.col);
}

inline std::shared_ptr<ITower> towerAt(Cell cell) {
    return tileAt(cell).t;
}

/// The towers that stand exactly on the tiles of a column, from the bottom up to the first gap.
inline std::vector<std::shared_ptr<ITower>> stackIn(int col) {
    std::vector<std::shared_ptr<ITower>> stack;
    for (int row = BOTTOM_ROW; row >= TOP_ROW; --row) {
        const Tile& tile = tileAt({row, col});
        if (!tile.t || !tile.t->isOnTile || tile.t->position() != tile.position()) break;
        stack.push_back(tile.t);
    }
    return stack;
}

/// The base in its usual place, and these towers stacked in column `col` from the bottom up.
inline TestLevel withStack(int col, const std::vector<std::string>& ids) {
    TestLevel level;
    if (ids.front() == BASE || ids.back() == BASE) level.towers.clear();
    int row = BOTTOM_ROW;
    for (const std::string& id : ids)
        level.towers.push_back({id, {row--, col}});
    return level;
}

/// Ends a tower as a blow would.
inline void knockDown(const std::shared_ptr<ITower>& tower) {
    // `tower` may be the very entry of the list that this takes it from.
    const auto held = engine::shared(tower.get());
    held->setHp(0);
    proxy<TowersProxy>().removeTower(*held);
}

/// A battle that checks after every frame that the stacks are sound.
class Siege : public Battle {
public:
    explicit Siege(const TestLevel& level = {}, playtest::DriverOptions options = {})
        : Battle(level, std::move(options)) {
        onFrame = checkStacks;
    }

    /// Takes hold of a standing tower and eases it out, so that it gives up its tile.
    void lift(Cell cell) {
        down(centerOf(cell));
        move(centerOf(cell));
    }

    /// Takes hold of a standing tower and jerks it away, so that it keeps its tile. It then hangs where it stood, with
    /// the finger far to the right of it; move it with `holdOver(cell, JERK)`.
    void snatch(Cell cell) {
        down(centerOf(cell));
        move(centerOf(cell) + JERK);
    }

    void holdOver(Cell cell, Point grip = {}) { move(centerOf(cell) + grip); }

    void letGoOver(Cell cell, Point grip = {}) {
        holdOver(cell, grip);
        up(centerOf(cell) + grip);
    }

    /// Waits out every flight and fall, and expects each tower to stand in a stack whose top alone has a roof.
    void settle() {
        wait(2);
        std::size_t standing = 0;
        for (int col = 0; col < proxy<GameProxy>().fieldSize.w; ++col) {
            const auto stack = stackIn(col);
            standing += stack.size();
            for (const auto& tower : stack)
                EXPECT_EQ(!tower->roofTower.expired(), tower == stack.back() && tower->id != GameIDs::TOWER_BASE);
        }
        EXPECT_EQ(standing, proxy<TowersProxy>().arrTowersOnField.size());
        EXPECT_EQ(standing, allOnScreen<ITower>().size());
        for (const auto& roof : proxy<RoofTowerProxy>().arrRoofTowersOnField())
            EXPECT_EQ(roof->alpha, 1);
    }

    static constexpr Point JERK{100, 0};

private:
    static void checkStacks() {
        std::set<const Tile*> taken;
        for (const auto& tower : proxy<TowersProxy>().arrTowersOnField) {
            if (tower->isDead) throw std::logic_error("A dead tower is on the field");
            if (!tower->isOnTile || tower->isMoving) continue;
            if (!taken.insert(field().getTileByViewObject(*tower)).second)
                throw std::logic_error("Two towers rest on one tile");
        }
    }
};

inline int timesAwarded(Battle& battle, std::string_view medal) {
    const auto calls = battle.state().calls;
    const auto names = [&](const auto& call) { return std::find(call.begin(), call.end(), medal) != call.end(); };
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), names));
}

/// Medals are only reported where there is a portal to hear of them.
inline playtest::DriverOptions onPortal() {
    return {.host = {.edition = platform::Edition::Web}};
}

} // namespace game
