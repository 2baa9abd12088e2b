/*
 * Keeps the grid of tiles in step with what stands on it and answers questions about it.
 * updateField rebuilds which tower holds which tile, and two further passes file units and shells
 * in the tiles' lists; searches by range, column or neighbour then read those tiles, so they are
 * only as current as the last pass. A drop goes through prepareDrop and trySetTowerOnTile and may
 * push a column upward, after which updateAfterTweenedCorrectPosition brings tiles, drawing order
 * and roofs up to date.
 */
#include "game/controller/managers/GameFieldManager.h"

#include "engine/display/Sprite.h"
#include "game/controller/managers/Combat.h"
#include "game/controller/managers/TowersManager.h"
#include "game/model/CombatProxies.h"
#include "game/model/GameProxy.h"
#include "game/model/SceneryProxies.h"
#include "game/model/TowersProxy.h"
#include "game/model/UnitsProxy.h"
#include "game/model/data/Global.h"
#include "game/model/data/NotificationsConsts.h"
#include "game/utils/GameUtils.h"
#include "game/view/game/Tile.h"
#include "game/view/roofTower/IRoofTower.h"
#include "game/view/shells/IShell.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <utility>

namespace game {

using combat::tileOf;

namespace {

/// The range, in cells, of a tower whose record gives none.
constexpr double DEFAULT_TOWER_RANGE = 2;
/// Radians that the shake moves on by in a tick.
constexpr double JOLT_PHASE_STEP = 1.5;

/// Units are filed side by side, and within a side tile by tile; one that has had no tile yet comes first.
std::pair<int, std::uint64_t> filingOrder(const IUnit& unit) {
    const int side = unit.from == Constants::FROM_RIGHT ? 2 : unit.from == Constants::FROM_LEFT ? 1 : 0;
    return {side, unit.currentTile() ? unit.currentTile()->idOrder() : 0};
}

bool holdsTower(const Tile* tile) {
    return tile && tile->t;
}

bool holdsBaseTower(const Tile* tile) {
    return holdsTower(tile) && TowersManager::isTowerIsBaseByTower(*tile->t);
}

bool isFreeTile(const Tile* tile) {
    return tile && tile->isFree();
}

GameFieldManager::Towers towersOn(const std::vector<const Tile*>& tiles) {
    GameFieldManager::Towers towers;
    for (const Tile* tile : tiles)
        if (tile->t) towers.push_back(tile->t);
    return towers;
}

bool isCanSetRoof(const ITower& tower) {
    // The link to the roof is weak, so a roof that has gone counts as none and the tower can get
    // another. Base towers get none.
    return tower.roofTower.expired() && !TowersManager::isTowerIsBaseByTower(tower);
}

void giveRoof(ITower& tower) {
    if (isCanSetRoof(tower)) postNotification(CREATE_ROOFTOWER, shared(&tower));
}

} // namespace

// The container's height is remembered here as its resting place for the shake, so the manager has
// to be built while the container is not displaced.
GameFieldManager::GameFieldManager()
    : _gameProxy(proxy<GameProxy>()),
      _towersProxy(proxy<TowersProxy>()),
      _roofTowerProxy(proxy<RoofTowerProxy>()),
      _unitsProxy(proxy<UnitsProxy>()),
      _shellsProxy(proxy<ShellsProxy>()),
      _startContY(Global::gameContainer()->y) {
    initTiles();
}

// Finding tiles

bool GameFieldManager::inMap(int column, int row) const {
    // Between levels there are no tiles at all.
    const auto& rows = _gameProxy.arrTiles;
    // The row is tested before the column because rows[row] is read for its length.
    return row >= 0 && row < std::ssize(rows) && column >= 0 && column < std::ssize(rows[row]);
}

Tile* GameFieldManager::tileAt(int row, int column) const {
    return inMap(column, row) ? _gameProxy.arrTiles[row][column].get() : nullptr;
}

Tile* GameFieldManager::tileBelow(const Tile* tile) const {
    return getTileRelativelyCurrentTile(tile, Constants::DIR_BOTTOM);
}

Tile* GameFieldManager::tileAbove(const Tile* tile) const {
    return getTileRelativelyCurrentTile(tile, Constants::DIR_TOP);
}

Tile* GameFieldManager::tileUnderCentre(const ITower& tower) const {
    return getTileByCoords(combat::referencePoint(tower));
}

std::vector<const Tile*> GameFieldManager::getTilesByTileAllVertical(const Tile* tile) const {
    std::vector<const Tile*> tiles;
    // Runs from the top row down; the walk ends when tileBelow leaves the grid, and a null tile
    // gives an empty list.
    for (const Tile* cell = tile ? tileAt(0, tile->column) : nullptr; cell; cell = tileBelow(cell))
        tiles.push_back(cell);
    return tiles;
}

std::vector<const Tile*> GameFieldManager::getTilesByOverTileVertical(const Tile* tile) const {
    std::vector<const Tile*> tiles;
    for (const Tile* cell = tile; cell; cell = tileAbove(cell))
        tiles.push_back(cell);
    return tiles;
}

Tile* GameFieldManager::getTileById(std::string_view id) const {
    std::string fullId(id);
    // The suffix is added unless it already occurs after the first character, so short and full
    // ids both work.
    if (id.find(Constants::TILE, 1) == std::string_view::npos) fullId.append("_").append(Constants::TILE);

    for (const auto& row : _gameProxy.arrTiles) {
        for (const auto& tile : row)
            if (tile->id == fullId) return tile.get();
    }
    return nullptr;
}

Tile* GameFieldManager::getTileByCoords(Point point) const {
    // Written this way round so that a point that is not a number is off the grid too.
    if (!(point.x >= 0 && point.y >= 0)) return nullptr;
    // With cells of 50 pixels the point (120, 60) is in row 1, column 2.
    return tileAt(toInt(point.y / _gameProxy.cellSize), toInt(point.x / _gameProxy.cellSize));
}

Tile* GameFieldManager::getTileByViewObject(const DisplayObject& object) const {
    return getTileByCoords(object.position());
}

Tile* GameFieldManager::getTileRelativelyCurrentTile(const Tile* tile, Direction direction, int findNum) const {
    if (!tile) return nullptr;
    switch (direction) {
    case Direction::DIR_TOP: return tileAt(tile->row - findNum, tile->column);
    case Direction::DIR_BOTTOM: return tileAt(tile->row + findNum, tile->column);
    case Direction::DIR_LEFT: return tileAt(tile->row, tile->column - findNum);
    case Direction::DIR_RIGHT: return tileAt(tile->row, tile->column + findNum);
    }
    return nullptr;
}

std::vector<Tile*> GameFieldManager::getTilesInRangeForTower(const ITower& tower) const {
    // With no range on record and cells of 50 pixels the limit is 100, measured between centres.
    const double limit = (tower.atackRange > 0 ? tower.atackRange : DEFAULT_TOWER_RANGE) * _gameProxy.cellSize;
    const Point centre = combat::referencePoint(tower);

    std::vector<Tile*> tiles;
    for (const auto& row : _gameProxy.arrTiles) {
        for (const auto& tile : row)
            if (combat::distance(centre, tile->centre()) <= limit) tiles.push_back(tile.get());
    }
    // Reversing puts the lowest row first and, within a row, the rightmost tile.
    std::reverse(tiles.begin(), tiles.end());
    return tiles;
}

template <class Visit>
void GameFieldManager::forTilesInRange(Point point, double range, double offSet, Visit visit) const {
    const Tile* origin = getTileByCoords(point);
    if (!origin || !(range > 0)) return;

    const double limit = range * _gameProxy.cellSize + offSet;
    const FieldSize size = _gameProxy.fieldSize;
    // This only bounds the square to scan, and the field's longer side caps it so that a huge
    // range does not run far beyond the grid. Range 2 with cells and offSet of 50 gives a limit of
    // 150 and 3 cells each way; the square's corner tile, about 212 pixels off, is then left out
    // by the distance test.
    const int cells = std::min(toInt(limit / _gameProxy.cellSize), std::max(size.h, size.w));
    for (int row = origin->row - cells; row <= origin->row + cells; ++row) {
        for (int column = origin->column - cells; column <= origin->column + cells; ++column) {
            // Distance runs from tile to tile, so where in its tile the point lies makes no
            // difference.
            Tile* tile = tileAt(row, column);
            if (tile && combat::distance(origin->position(), tile->position()) <= limit) visit(*tile);
        }
    }
}

std::vector<Tile*> GameFieldManager::getTilesInRangeByCoors(Point point, double range, double offSet) const {
    std::vector<Tile*> tiles;
    forTilesInRange(point, range, offSet, [&](Tile& tile) { tiles.push_back(&tile); });
    return tiles;
}

// What stands on the tiles

void GameFieldManager::initTiles() {
    const GameProxy& game = _gameProxy;
    for (const auto& row : game.arrTiles) {
        for (const auto& tile : row) {
            // In a field 10 rows high with limits of 2 above and 1 below, rows 2 to 8 can be built
            // on.
            const bool isBuildable =
                tile->column >= game.tilesLimitH && tile->column < game.fieldSize.w - game.tilesLimitH &&
                tile->row >= game.tilesLimitTop && tile->row < game.fieldSize.h - game.tilesLimitBot;
            tile->state = isBuildable ? Constants::STATE_FREE : Constants::STATE_LIMIT;
            // Each tile loses its tower here; updateField has to put them back.
            tile->t.reset();
        }
    }
}

void GameFieldManager::updateField() {
    initTiles();
    for (const auto& tower : _towersProxy.arrTowersOnField) {
        // In the player's hand, or flying back from it.
        if (!tower->isOnTile && !tower->positionCorrecting) continue;

        // A tower on the move keeps its tile until it arrives; read off halfway, two could claim the same one.
        Tile* tile = tower->isMoving ? tileOf(*tower) : tileUnderCentre(*tower);
        // Such a tower claims nothing in this pass and keeps the tiles it had.
        if (!tile || tile->isLimit()) continue;
        tile->state = Constants::STATE_BUSY;
        tile->t = tower;
        tower->setArrTiles({tile});
    }
}

void GameFieldManager::updateUnitsInTiles() {
    // Sorting by the last known tile brings units that shared one next to each other, which the
    // runs below depend on.
    _unitsProxy.sortUnits([](const IUnit& a, const IUnit& b) { return filingOrder(a) < filingOrder(b); });

    // A tile's list is the last unbroken run of units that stand on it.
    const Tile* previous = nullptr;
    for (const auto& unit : _unitsProxy.arrUnitsOnField()) {
        // Allies and bosses are not filed, so searches by tile do not find them.
        Tile* tile = combat::isFairGame(*unit) ? getTileByViewObject(*unit) : nullptr;
        if (!tile) continue;

        if (Tile* left = unit->currentTile(); left && left != tile) left->uar.clear();
        // A change of tile starts a new run, and clearing then drops the entries left from the
        // previous pass. Units skipped above do not break a run.
        if (std::exchange(previous, tile) != tile) tile->uar.clear();
        tile->uar.push_back(unit);
        unit->setCurrentTile(tile);
    }
}

void GameFieldManager::updateShellsInTiles() {
    for (const auto& row : _gameProxy.arrTiles) {
        for (const auto& tile : row)
            tile->sar.clear();
    }

    const Tile* previous = nullptr;
    for (const auto& shell : _shellsProxy.arrSheelsOnField()) {
        if (shell->undetectable) continue;
        Tile* tile = getTileByViewObject(*shell);
        // A shell off the grid sets previous to null and so breaks a run, while an undetectable
        // one is passed over without doing so.
        if (std::exchange(previous, tile) != tile && tile) tile->sar.clear();
        if (tile) tile->sar.push_back(shell);
    }
}

void GameFieldManager::cleanTileByRemovedUnit(const IUnit& unit) {
    // Not the tile under it: the unit may have stepped over an edge since it was filed.
    if (Tile* tile = unit.currentTile())
        std::erase_if(tile->uar, [&](const auto& listed) { return listed.get() == &unit; });
}

void GameFieldManager::setTowersForSearchByUnitInRange(IUnit& unit) const {
    // The flag is used up here, so the list is rebuilt once after the flag is set and otherwise
    // kept as it is.
    if (!std::exchange(unit.isTileChanhed, false)) return;

    const double cellSize = _gameProxy.cellSize;
    const Point corner = unit.currentTile() ? unit.currentTile()->position() : unit.position();
    unit.arrTowersToSearch.clear();
    // Half a cell added to a tile's corner gives its middle. Passing cellSize as offSet widens the
    // search by one cell: range 2 with cells of 50 pixels reaches to 150.
    forTilesInRange(corner + Point{cellSize / 2, cellSize / 2}, unit.atackRange, cellSize, [&](const Tile& tile) {
        if (tile.t) unit.arrTowersToSearch.push_back(tile.t);
    });
}

std::vector<std::shared_ptr<IUnit>> GameFieldManager::getUnitsOnTile(const Tile* tile) {
    if (!tile) return {};
    // Returned by value, so a caller can remove units from the tile while going through the
    // result.
    return tile->uar;
}

bool GameFieldManager::isUnitExistsOnCurrTile(const Tile* tile) {
    return tile && !tile->uar.empty();
}

GameFieldManager::Towers GameFieldManager::getTowersVLineAll(const Tile* tile) const {
    return towersOn(getTilesByTileAllVertical(tile));
}

GameFieldManager::Towers GameFieldManager::getTowersVLineOverTile(const Tile* tile) const {
    return towersOn(getTilesByOverTileVertical(tile));
}

int GameFieldManager::getTowerAmountInColumn(const ITower& tower) const {
    return static_cast<int>(getTowersVLineAll(tileOf(tower)).size());
}

bool GameFieldManager::isTowersLimitInVLine(const Tile* tile) const {
    // This is the number of rows that can be built on: 10 rows with limits of 2 and 1 allow 7
    // towers.
    const int limit = _gameProxy.fieldSize.h - (_gameProxy.tilesLimitTop + _gameProxy.tilesLimitBot);
    return std::ssize(getTowersVLineAll(tile)) >= limit;
}

// Dropping and falling

bool GameFieldManager::prepareDrop(const ITower& tower) {
    // updateField passes over a tower in hand, which frees the old tile before the drop is judged.
    if (isInItsOwnWay(tower)) updateField();
    return isFieldAtRest();
}

// A tower snatched away in one jerk still holds its old tile. Dropped lower in the same column it would push itself,
// and in a full column it would count against itself.
bool GameFieldManager::isInItsOwnWay(const ITower& tower) const {
    const Tile* from = tileOf(tower);
    const Tile* to = tileUnderCentre(tower);
    if (!from || from->t.get() != &tower || !to || to->isLimit() || to->column != from->column) return false;
    // A lower tile counts in any case, a higher one only when the column is full.
    return to->row > from->row || (to != from && isTowersLimitInVLine(to));
}

void GameFieldManager::trySetTowerOnTile(ITower& tower) {
    Tile* tile = tileUnderCentre(tower);
    if (isCanTakeDrop(tile, tower)) {
        addTowerOnTile(tower, *tile);
    } else {
        // Clearing the tiles first keeps a tower in the panel from pointing at a tile that it does
        // not hold.
        tower.setArrTiles({});
        _gameProxy.returnTowerInPanel(tower);
    }
    postNotification(SHOW_ROOFS);
}

void GameFieldManager::setTowerBack(ITower& tower) {
    // The column has lost this tower and cannot have gained one, so there is room. But the base may have sunk into the
    // gap, and nothing pushes it aside.
    Tile* tile = tileUnderCentre(tower);
    if (holdsBaseTower(tile)) tile = tileAbove(tile);
    if (tile) addTowerOnTile(tower, *tile);
}

bool GameFieldManager::isCanTakeDrop(const Tile* tile, const ITower& tower) const {
    if (!tile) return false;
    // Its own tile is tested first: in a full column the count includes this tower and would
    // refuse it.
    if (tile->t.get() == &tower) return true;
    return !tile->isLimit() && !holdsBaseTower(tile) && !isTowersLimitInVLine(tile);
}

void GameFieldManager::addTowerOnTile(ITower& tower, Tile& tile) {
    if (tile.t && tile.t.get() != &tower) {
        // Each tower from this tile up is sent one tile higher, those above a gap too, before the
        // new tower is added.
        for (const auto& pushed : getTowersVLineOverTile(&tile)) {
            if (const auto point = getTilePointOverTower(*pushed))
                postNotification(TWEENING_TOWER, {.t = pushed, .p = *point});
        }
    }
    _towersProxy.addTowerToField(tower, tile);

    const Tile* below = tileBelow(&tile);
    // A limit tile beneath means the lowest row that can be built on; while a unit is on the tile
    // no roof is given here.
    if (below && below->isLimit() && !isUnitExistsOnCurrTile(&tile)) giveRoof(tower);
}

void GameFieldManager::updateAfterTweenedCorrectPosition(const ITower& tower) {
    // This has to come first, since the column and the roofs are read from the tiles that it
    // refills.
    updateField();
    sortingAllTowerInVLineByTile(tileOf(tower));
    checkAndSetRoofs();
}

bool GameFieldManager::isAllTowersOnTiles(const ITower* except) const {
    return !_towersProxy.arrTowersOnField.findIf(
        [except](const ITower& tower) { return &tower != except && !tower.isOnTile; });
}

bool GameFieldManager::isTowerAtRest(const ITower& tower) const {
    return !tower.isMoving && !getFloorUnderPoint(tower);
}

bool GameFieldManager::isFieldAtRest() const {
    return !_towersProxy.arrTowersOnField.findIf([this](const ITower& tower) { return !isTowerAtRest(tower); });
}

bool GameFieldManager::isTileUnderTowerIsBusy(const ITower& tower) const {
    // A missing tile is not free either, so a tower in the bottom row or without a tile gets true.
    return !isFreeTile(tileBelow(tileOf(tower)));
}

bool GameFieldManager::isTowerCanMakeDropEffect(const ITower& tower) const {
    const Tile* below = tileBelow(tileOf(tower));
    return below && !below->t && !isFreeTile(tileBelow(below));
}

std::optional<Point> GameFieldManager::getFloorUnderPoint(const ITower& tower) const {
    // A tower in hand remembers its old tile, but does not fall from it.
    const Tile* below = tower.isOnTile ? tileBelow(tileOf(tower)) : nullptr;
    if (!below || tower.position() == below->position()) return std::nullopt;

    // A tile whose tower is itself falling counts as open, so a column comes down together rather
    // than one tower at a time. A tower whose position is being corrected keeps its tile closed.
    const bool isBeingLeft = below->t && below->t->isMoving && !below->t->positionCorrecting;
    if (!below->isFree() && !isBeingLeft) return std::nullopt;
    return below->position();
}

std::optional<Point> GameFieldManager::getTilePointOverTower(const ITower& tower) const {
    const Tile* above = tileAbove(tileOf(tower));
    // Whether the tile above is taken is not asked, because addTowerOnTile sends that tower up as
    // well.
    if (!above || tower.position() == above->position()) return std::nullopt;
    return above->position();
}

void GameFieldManager::sortingAllTowerInVLineByTile(const Tile* tile) const {
    // The list runs top down, so the lowest tower is sent to the back last.
    for (const auto& tower : getTowersVLineAll(tile))
        GameUtils::bringToBack(*tower);
}

// Roofs

void GameFieldManager::checkAndSetRoofs() {
    for (const auto& tower : _towersProxy.arrTowersOnField) {
        // A lifted tower keeps the roof it has: its old tile says nothing about it any more.
        const Tile* tile = tileOf(*tower);
        if (tower->towerType != Constants::TYPE_SINGLE || tower->inHand || !tile) continue;

        if (holdsTower(tileAbove(tile)))
            removeRoof(*tower);
        else
            giveRoof(*tower);
        // This also reaches towers of other types, which the loop itself passes over.
        if (const Tile* below = tileBelow(tile); holdsTower(below)) removeRoof(*below->t);
    }
}

void GameFieldManager::checkAvailabaleTileForNewTower(ITower& tower) const {
    const Tile* tile = tileOf(tower);
    // Unlike checkAndSetRoofs, this only adds a roof and takes none away.
    if (tower.towerType == Constants::TYPE_SINGLE && tile && !holdsTower(tileAbove(tile))) giveRoof(tower);
}

void GameFieldManager::removeRoof(const ITower& tower) {
    if (const auto roof = tower.roofTower.lock()) _roofTowerProxy.removeRoofTowerFromField(*roof);
}

void GameFieldManager::joltingAfterExplosion(double power) {
    double shift = 0;
    if (power > 0) {
        // With power 10 and a phase that starts from 0, the shifts are about 10, 1.4 and -9.8 on
        // the first three ticks.
        _joltPhase += JOLT_PHASE_STEP;
        shift = std::sin(_joltPhase) * power;
    }
    // Set from the resting height each time, so shifts do not add up, and a power of 0 puts the
    // container back.
    Global::gameContainer()->y = _startContY + shift;
}

} // namespace game
