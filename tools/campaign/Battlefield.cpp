/*
 * Builds a snapshot of the level from the game's models and from the objects visible on screen,
 * and answers simple questions about it. Towers and enemies come from the models, while what is
 * ready to use is read from the panel. Tactics decide from the snapshot, which does not follow
 * later changes in the game.
 */
#include "campaign/Battlefield.h"

#include "game/model/GameProxy.h"
#include "game/model/TowersProxy.h"
#include "game/model/UnitsProxy.h"
#include "game/model/data/Global.h"
#include "game/view/components/TimerSectors.h"
#include "game/view/components/TowerSlot.h"
#include "game/view/game/Tile.h"
#include "game/view/towers/ITower.h"
#include "game/view/units/IUnit.h"

#include <algorithm>

namespace campaign {
namespace {

using namespace game::GameIDs;

void seeTowers(Battlefield& field) {
    const auto& towers = engine::proxy<game::TowersProxy>();
    for (const auto& tower : towers.arrTowersOnField) {
        // A tower without a tile is not listed, but it still counts against the room below.
        if (!tower->currTile) continue;
        const Cell cell{tower->currTile->row, tower->currTile->column};
        field.towers.push_back({tower->id, cell, tower->hp(), static_cast<double>(tower->maxHealth)});
        if (tower == towers.baseTower) field.baseColumn = cell.col;
    }
    const int limit = engine::toInt(towers.getTowerCurrentUpgradesListById(TOWER_BASE).amount);
    // The base does not use up room: a limit of 8 with 6 towers standing, base included, leaves 3.
    field.room = limit - (static_cast<int>(towers.arrTowersOnField.size()) - 1);
}

void seeEnemies(Battlefield& field) {
    const double cellSize = engine::proxy<game::GameProxy>().cellSize;
    for (const auto& unit : engine::proxy<game::UnitsProxy>().arrUnitsOnField()) {
        if (unit->team != game::Constants::TEAM_ENEMY || unit->isBoss) continue;
        const double halfWidth = unit->width() / 2;
        const double stageX = playtest::Player::onStage(unit->position()).x;
        // An enemy counts as soon as part of it shows. With a half width of 20, one at -15 is kept
        // and one at -25 is skipped.
        if (stageX + halfWidth < 0 || stageX - halfWidth > game::Global::appResolution.x) continue;

        // An enemy from the left leads with its right edge, one from the right with its left. At x
        // 300, with a half width of 20 and cells of 80, the front is 4.0 or 3.5.
        const double front = unit->x + (unit->from == game::Constants::FROM_LEFT ? halfWidth : -halfWidth);
        field.enemies.push_back({.id = unit->id,
                                 .position = unit->position() * (1 / cellSize),
                                 .front = front / cellSize,
                                 .life = unit->hp(),
                                 .flies = unit->type == game::Constants::TYPE_AIR,
                                 .isAttacking = unit->target != nullptr});
    }
}

void seePanel(Battlefield& field) {
    std::vector<Point> runningDials;
    std::vector<const engine::DisplayObject*> spellIcons;
    playtest::forEachVisible([&](const engine::DisplayObject& object) {
        if (const auto* slot = dynamic_cast<const game::TowerSlot*>(&object)) {
            if (!slot->isLocked() && !slot->disbaled()) field.readyTowers.push_back(slot->towerId());
        } else if (const auto* dial = dynamic_cast<const game::TimerSectors*>(&object)) {
            // Dials and icons are only collected during the walk, as either may be met first. They
            // are matched afterwards.
            if (dial->inProgress) runningDials.push_back(dial->localToGlobal({}));
        } else if (engine::proxy<game::GameProxy>().isMagicAvailable(object.name)) {
            spellIcons.push_back(&object);
        }
    });
    // A dial is tied to its spell only by place: the spell is not ready while the origin of a
    // running dial lies within its icon.
    for (const auto* icon : spellIcons) {
        const auto coversIcon = [bounds = icon->getBounds(nullptr)](Point dial) { return bounds.contains(dial); };
        if (std::ranges::none_of(runningDials, coversIcon)) field.readySpells.push_back(icon->name);
    }
}

} // namespace

Battlefield Battlefield::look() {
    Battlefield field;
    seeTowers(field);
    seeEnemies(field);
    seePanel(field);
    return field;
}

// The pointer leads into `towers`, so it is valid only while this snapshot lives and its list is
// unchanged.
const Battlefield::Tower* Battlefield::towerAt(Cell cell) const {
    const auto found = std::ranges::find(towers, cell, &Tower::cell);
    return found == towers.end() ? nullptr : &*found;
}

// Counts the towers in the column, base included, so it equals the height only if the column has
// no gaps.
int Battlefield::heightOf(int column) const {
    return static_cast<int>(std::ranges::count(towers, column, [](const Tower& tower) { return tower.cell.col; }));
}

int Battlefield::countOf(std::string_view tower) const {
    return static_cast<int>(std::ranges::count(towers, tower, &Tower::id));
}

// Towers and spells share this one lookup, so a caller need not say which kind the id is.
bool Battlefield::isReady(std::string_view id) const {
    return std::ranges::count(readyTowers, id) + std::ranges::count(readySpells, id) > 0;
}

} // namespace campaign
