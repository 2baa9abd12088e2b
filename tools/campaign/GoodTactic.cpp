// The good player has a handful of habits, and follows the most pressing one that gives it something to do.

#include "campaign/Tactics.h"
#include "game/model/Repositories.h"
#include "game/model/data/GameIDs.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace campaign {
namespace {

using namespace game::GameIDs;
using Enemy = Battlefield::Enemy;
using Tower = Battlefield::Tower;
using MaybeMove = std::optional<Move>;

constexpr int FULL_HEIGHT = GROUND_ROW - TOP_ROW + 1;
/// How many columns from the base a gun may be sent.
constexpr int OUTER_WARD = 2;
/// In the order in which they are built, other things being equal.
constexpr std::array<std::string_view, 5> GUNS{TOWER_RIFLES, TOWER_ARCHERY, TOWER_CANNON, TOWER_BALLISTA, TOWER_DRAGON};

// Sizing things up

const game::TowerVO& recordOf(std::string_view tower) {
    return *game::TowersRepository::getInstance().getTowerInfoById(tower);
}

bool canFight(std::string_view tower, bool flyers) {
    if (tower == TOWER_DRAGON) return true;
    const game::ElementType targets = recordOf(tower).targetType;
    return targets == game::Constants::TYPE_ALL ||
           targets == (flyers ? game::Constants::TYPE_AIR : game::Constants::TYPE_GROUND);
}

bool reaches(std::string_view tower, int column, const Enemy& enemy) {
    constexpr double MARGIN = 0.1;
    return canFight(tower, enemy.flies) && std::abs(column + 0.5 - enemy.front) <= recordOf(tower).atackRange - MARGIN;
}

bool hasTarget(const Battlefield& field, const Tower& tower) {
    return std::ranges::any_of(field.enemies, [&](const Enemy& e) { return reaches(tower.id, tower.cell.col, e); });
}

/// It is attacking, and no gun can shoot back.
bool isUnanswered(const Battlefield& field, const Enemy& enemy) {
    const auto shootsBack = [&](const Tower& tower) { return reaches(tower.id, tower.cell.col, enemy); };
    return enemy.isAttacking && std::ranges::none_of(field.towers, shootsBack);
}

int gunsAgainst(const Battlefield& field, bool flyers) {
    return static_cast<int>(
        std::ranges::count_if(field.towers, [&](const Tower& tower) { return canFight(tower.id, flyers); }));
}

template <class Things, class Worth>
double total(const Things& things, Worth worth) {
    double sum = 0;
    for (const auto& thing : things)
        sum += worth(thing);
    return sum;
}

/// -1 on the left of the base, 1 on its right.
int sideOf(const Battlefield& field, const Enemy& enemy) {
    return enemy.position.x < field.baseColumn + 0.5 ? -1 : 1;
}

/// The side with more enemy life on it first.
std::array<int, 2> sidesByThreat(const Battlefield& field) {
    const double lean = total(field.enemies, [&](const Enemy& enemy) { return sideOf(field, enemy) * enemy.life; });
    return lean > 0 ? std::array{1, -1} : std::array{-1, 1};
}

bool isBuildable(const Battlefield& field, int column) {
    return column >= FIRST_COLUMN && column <= LAST_COLUMN && field.heightOf(column) < FULL_HEIGHT;
}

Cell topOf(const Battlefield& field, int column) {
    return {GROUND_ROW - field.heightOf(column), column};
}

// Spells

bool isNear(Cell a, Cell b) {
    return std::abs(a.row - b.row) <= 1 && std::abs(a.col - b.col) <= 1;
}

/// Casts the spell on the cell where it is worth most, if that is at least `enough`.
template <class Worth>
MaybeMove castWhereBest(const Battlefield& field, std::string_view spell, double enough, Worth worthAt) {
    // A spell let go close to its menu is put back.
    constexpr int HIGHEST_ROW = 2;
    constexpr int COLUMNS_ON_SCREEN = 11;
    if (!field.isReady(spell)) return std::nullopt;

    MaybeMove best;
    for (int row = GROUND_ROW; row >= HIGHEST_ROW; --row) {
        for (int column = 1; column <= COLUMNS_ON_SCREEN; ++column) {
            const double worth = worthAt(Cell{row, column});
            if (worth <= enough) continue;
            enough = worth;
            best = Cast{std::string(spell), {row, column}};
        }
    }
    return best;
}

MaybeMove repair(const Battlefield& field) {
    constexpr double WORTH_REPAIRING = 0.45;
    constexpr double WEIGHT_OF_BASE = 2;
    return castWhereBest(field, MAGIC_REPAIR, WORTH_REPAIRING, [&](Cell cell) {
        return total(field.towers, [&](const Tower& tower) {
            if (!isNear(cell, tower.cell)) return 0.0;
            return (1 - tower.life / tower.fullLife) * (tower.id == TOWER_BASE ? WEIGHT_OF_BASE : 1);
        });
    });
}

/// Counts an attacker for more than a walker, which may step out of the spell before it lands.
MaybeMove castOnCrowd(const Battlefield& field, std::string_view spell, double enough) {
    constexpr double WEIGHT_OF_WALKER = 0.6;
    return castWhereBest(field, spell, enough, [&](Cell cell) {
        return total(field.enemies, [&](const Enemy& enemy) {
            if (!isNear(cell, enemy.cell())) return 0.0;
            return enemy.isAttacking ? 1 : WEIGHT_OF_WALKER;
        });
    });
}

MaybeMove burn(const Battlefield& field) {
    constexpr double WORTH_BURNING = 1.5;
    return castOnCrowd(field, MAGIC_FIRE, WORTH_BURNING);
}

/// The last few get the fire even when they stand alone.
MaybeMove burnStragglers(const Battlefield& field) {
    constexpr std::size_t FEW = 3;
    constexpr double ANY_ATTACKER = 0.9;
    return field.enemies.size() <= FEW ? castOnCrowd(field, MAGIC_FIRE, ANY_ATTACKER) : std::nullopt;
}

MaybeMove freeze(const Battlefield& field) {
    constexpr double WORTH_FREEZING = 1.9;
    return castOnCrowd(field, MAGIC_FREEZE, WORTH_FREEZING);
}

// Building

/// Keeps a wall on the ground on each side of the base. Dropped at the foot of a stack, it lifts the guns to safety.
MaybeMove wallIn(const Battlefield& field) {
    if (!field.isReady(TOWER_WALL)) return std::nullopt;
    for (const int side : sidesByThreat(field)) {
        const Cell gate{GROUND_ROW, field.baseColumn + side};
        const bool isWalled = std::ranges::any_of(field.towers, [&](const Tower& tower) {
            return tower.id == TOWER_WALL && tower.cell.row == GROUND_ROW && (tower.cell.col - gate.col) * side >= 0;
        });
        if (!isWalled && isBuildable(field, gate.col)) return Build{TOWER_WALL, gate};
    }
    return std::nullopt;
}

/// Short guns go on the walls, shared evenly between the two. The others go over the base, and shield it from above.
std::optional<Cell> placeFor(const Battlefield& field, std::string_view gun) {
    const auto [near, far] = sidesByThreat(field);
    std::vector<int> columns{field.baseColumn + near, field.baseColumn + far};
    const auto sameKindIn = [&](int column) {
        return std::ranges::count_if(field.towers, [&](const Tower& t) { return t.id == gun && t.cell.col == column; });
    };
    std::ranges::stable_sort(columns, {}, sameKindIn);
    const bool isShort = gun == TOWER_RIFLES || gun == TOWER_ARCHERY;
    const bool isBaseLow = field.heightOf(field.baseColumn) <= field.heightOf(columns.front()) + 1;
    columns.insert(!isShort && isBaseLow ? columns.begin() : columns.end(), field.baseColumn);

    const auto column = std::ranges::find_if(columns, [&](int candidate) { return isBuildable(field, candidate); });
    return column == columns.end() ? std::nullopt : std::optional(topOf(field, *column));
}

/// Of the guns that can fight them, the kind of which fewest stand.
MaybeMove buildGunAgainst(const Battlefield& field, bool flyers) {
    std::vector<std::string_view> choice;
    std::ranges::copy_if(GUNS, std::back_inserter(choice),
                         [&](std::string_view gun) { return field.isReady(gun) && canFight(gun, flyers); });
    if (choice.empty()) return std::nullopt;
    const auto gun = std::ranges::min(choice, {}, [&](std::string_view kind) { return field.countOf(kind); });
    const auto cell = placeFor(field, gun);
    return cell ? MaybeMove(Build{std::string(gun), *cell}) : std::nullopt;
}

/// Adds a gun against the flyers or the walkers, whichever outweigh their guns more.
MaybeMove arm(const Battlefield& field) {
    constexpr double LIFE_PER_GUN = 90;
    constexpr int ROOM_KEPT_FOR_ARCHERS = 2;
    const auto pressure = [&](bool flyers) {
        const double life =
            total(field.enemies, [&](const Enemy& enemy) { return enemy.flies == flyers ? enemy.life : 0; });
        return life / (gunsAgainst(field, flyers) + 1);
    };
    const int roomKept = field.isReady(TOWER_ARCHERY) ? ROOM_KEPT_FOR_ARCHERS - field.countOf(TOWER_ARCHERY) : 0;

    const bool flyersFirst = pressure(true) > pressure(false);
    for (const bool flyers : {flyersFirst, !flyersFirst}) {
        if (pressure(flyers) < LIFE_PER_GUN || (!flyers && field.room <= roomKept)) continue;
        if (auto move = buildGunAgainst(field, flyers)) return move;
    }
    return std::nullopt;
}

/// Carries an idle gun to where it can answer an attacker.
MaybeMove bringGunToBear(const Battlefield& field) {
    for (const Enemy& enemy : field.enemies) {
        if (!isUnanswered(field, enemy)) continue;
        for (int distance = 0; distance <= OUTER_WARD; ++distance) {
            const int column = field.baseColumn + distance * sideOf(field, enemy);
            if (!isBuildable(field, column)) continue;
            for (const Tower& tower : field.towers)
                if (reaches(tower.id, column, enemy) && !hasTarget(field, tower))
                    return Shift{tower.cell, topOf(field, column)};
        }
    }
    return std::nullopt;
}

/// Brings an outlying tower back to the keep, unless it is a gun at work.
MaybeMove regroup(const Battlefield& field) {
    for (const Tower& tower : field.towers) {
        const int offset = tower.cell.col - field.baseColumn;
        if (std::abs(offset) <= 1 || hasTarget(field, tower) || field.towerAt({tower.cell.row - 1, tower.cell.col}))
            continue;
        const int gate = field.baseColumn + (offset < 0 ? -1 : 1);
        if (isBuildable(field, gate))
            return Shift{tower.cell, tower.id == TOWER_WALL ? Cell{GROUND_ROW, gate} : topOf(field, gate)};
    }
    return std::nullopt;
}

/// Drops a spare wall on a heap of attackers.
MaybeMove crush(const Battlefield& field) {
    constexpr double WORTH_A_WALL = 700;
    if (!field.isReady(TOWER_WALL)) return std::nullopt;
    for (int column = FIRST_COLUMN; column <= LAST_COLUMN; ++column) {
        const Cell cell{GROUND_ROW, column};
        const double heap = total(field.enemies, [&](const Enemy& enemy) {
            return enemy.cell() == cell && enemy.isAttacking && !enemy.flies ? enemy.life : 0;
        });
        if (heap >= WORTH_A_WALL && !field.towerAt(cell)) return Build{TOWER_WALL, cell};
    }
    return std::nullopt;
}

} // namespace

Tactic goodTactic() {
    return [](const Battlefield& field) -> MaybeMove {
        for (const auto habit : {repair, wallIn, arm, burn, freeze, crush, bringGunToBear, regroup, burnStragglers})
            if (auto move = habit(field)) return move;
        return std::nullopt;
    };
}

} // namespace campaign
