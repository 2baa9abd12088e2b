#pragma once

#include "game/Engine.h"
#include "game/model/data/Constants.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace game {

class GameProxy;
class ITower;
class IUnit;
class RoofTowerProxy;
class ShellsProxy;
class Tile;
class TowersProxy;
class UnitsProxy;

/// The rules of the grid: what stands on which tile, which tiles lie in range of a point, where a dropped tower goes,
/// when a tower falls and which tower wears the roof. It holds no grid of its own; the tiles belong to GameProxy and
/// are made anew for every level.
class GameFieldManager : public engine::Singleton<GameFieldManager> {
public:
    using Towers = std::vector<std::shared_ptr<ITower>>;

    GameFieldManager();

    // Finding tiles. Each gives null outside the grid.

    /// Takes "5_6" as well as "5_6_tile".
    Tile* getTileById(std::string_view id) const;
    Tile* getTileByCoords(Point point) const;
    Tile* getTileByViewObject(const DisplayObject& object) const;
    Tile* getTileRelativelyCurrentTile(const Tile* tile, Direction direction, int findNum = 1) const;

    /// The tiles whose centre lies within the tower's range, last row first.
    std::vector<Tile*> getTilesInRangeForTower(const ITower& tower) const;
    /// The tiles whose origin lies within `range` cells plus `offSet` pixels of the origin of the tile under the point,
    /// in grid order.
    std::vector<Tile*> getTilesInRangeByCoors(Point point, double range, double offSet) const;

    // What stands on the tiles.

    /// Works out the tile states anew from where the towers stand.
    void updateField();
    void updateUnitsInTiles();
    void updateShellsInTiles();
    /// Call before the unit is destroyed, while it still knows its tile.
    static void cleanTileByRemovedUnit(const IUnit& unit);
    void setTowersForSearchByUnitInRange(IUnit& unit) const;
    /// A copy, since the rules remove units from the tile while they walk it.
    static std::vector<std::shared_ptr<IUnit>> getUnitsOnTile(const Tile* tile);
    static bool isUnitExistsOnCurrTile(const Tile* tile);

    /// The towers of the tile's column, from the top down.
    Towers getTowersVLineAll(const Tile* tile) const;
    /// The towers on the tile and above it, from the tile up.
    Towers getTowersVLineOverTile(const Tile* tile) const;
    int getTowerAmountInColumn(const ITower& tower) const;
    bool isTowersLimitInVLine(const Tile* tile) const;

    // Dropping and falling.

    /// Whether a released tower can be dropped now. It cannot while any tower is moving or about to fall.
    bool prepareDrop(const ITower& tower);
    /// Sets a released tower on the tile under its centre, pushing up what stands there, or sends it back.
    void trySetTowerOnTile(ITower& tower);
    /// Sets a lifted tower that has flown back as near to where it was lifted as the stacks allow. Never refuses.
    void setTowerBack(ITower& tower);
    void updateAfterTweenedCorrectPosition(const ITower& tower);
    /// Whether every tower but the given one stands on a tile.
    bool isAllTowersOnTiles(const ITower* except) const;
    /// Neither moving nor about to fall.
    bool isTowerAtRest(const ITower& tower) const;
    bool isFieldAtRest() const;
    bool isTileUnderTowerIsBusy(const ITower& tower) const;
    /// Whether the move about to start is the last of the tower's fall.
    bool isTowerCanMakeDropEffect(const ITower& tower) const;
    /// Where the tower falls next, if anywhere.
    std::optional<Point> getFloorUnderPoint(const ITower& tower) const;
    /// Where the tower goes when it is pushed up.
    std::optional<Point> getTilePointOverTower(const ITower& tower) const;
    void sortingAllTowerInVLineByTile(const Tile* tile) const;

    // Roofs.

    /// Leaves a roof on the top tower of each column and on no other.
    void checkAndSetRoofs();
    void checkAvailabaleTileForNewTower(ITower& tower) const;
    void removeRoof(const ITower& tower);
    /// Too early to do anything: which tower gets the roof is known only once this one is off the field.
    static void createRoofUnderDestroyedTower(const ITower& /*tower*/) {}

    /// One step of the screen's shake; a power of 0 puts the screen back at rest.
    void joltingAfterExplosion(double power);

private:
    bool inMap(int column, int row) const;
    Tile* tileAt(int row, int column) const;
    Tile* tileBelow(const Tile* tile) const;
    Tile* tileAbove(const Tile* tile) const;
    Tile* tileUnderCentre(const ITower& tower) const;
    std::vector<const Tile*> getTilesByTileAllVertical(const Tile* tile) const;
    std::vector<const Tile*> getTilesByOverTileVertical(const Tile* tile) const;
    template <class Visit>
    void forTilesInRange(Point point, double range, double offSet, Visit visit) const;
    void initTiles();
    bool isInItsOwnWay(const ITower& tower) const;
    bool isCanTakeDrop(const Tile* tile, const ITower& tower) const;
    void addTowerOnTile(ITower& tower, Tile& tile);

    GameProxy& _gameProxy;
    TowersProxy& _towersProxy;
    RoofTowerProxy& _roofTowerProxy;
    UnitsProxy& _unitsProxy;
    ShellsProxy& _shellsProxy;
    double _startContY;
    double _joltPhase = 0;
};

} // namespace game
