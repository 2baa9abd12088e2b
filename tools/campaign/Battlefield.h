#pragma once

#include "playtest/Player.h"

#include <string>
#include <string_view>
#include <vector>

namespace campaign {

using playtest::Cell;
using playtest::Point;

// The building area.
constexpr int TOP_ROW = 1;
constexpr int GROUND_ROW = 6;
constexpr int FIRST_COLUMN = 3;
constexpr int LAST_COLUMN = 9;

/// What a player sees at a glance during a level. It tells nothing of the waves to come or of enemies off the screen.
/// Positions are in cells.
struct Battlefield {
    struct Tower {
        std::string id;
        Cell cell;
        double life = 0;
        double fullLife = 0;
    };

    struct Enemy {
        std::string id;
        Point position;
        /// The x of the edge that faces the castle.
        double front = 0;
        double life = 0;
        bool flies = false;
        bool isAttacking = false;

        Cell cell() const { return {static_cast<int>(position.y), static_cast<int>(position.x)}; }
    };

    static Battlefield look();

    /// Null for an empty cell.
    const Tower* towerAt(Cell cell) const;
    int heightOf(int column) const;
    int countOf(std::string_view tower) const;
    /// That tower or spell can be taken right now.
    bool isReady(std::string_view id) const;

    /// The base among them.
    std::vector<Tower> towers;
    int baseColumn = 0;
    /// Without the bosses, which cannot be fought.
    std::vector<Enemy> enemies;
    std::vector<std::string> readyTowers;
    std::vector<std::string> readySpells;
    /// How many more towers may stand.
    int room = 0;
};

} // namespace campaign
