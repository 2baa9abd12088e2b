#pragma once

#include "game/Engine.h"
#include "game/controller/managers/Medal.h"
#include "game/model/data/Constants.h"
#include "game/model/vo/TowerRecords.h"

#include <string_view>

namespace game {

class GameProxy;
class IShell;
class ITower;
class IUnit;
class TowersProxy;
class TowersSlotsProxy;
class UnitsProxy;
class IViewElement;

/// The towers' side of combat: it picks their targets, lets them crush what they stand on, and applies the blows and
/// shells that reach them. It also works out the panel's tower slots and the towers' part of a level's result.
class TowersManager : public engine::Singleton<TowersManager> {
public:
    TowersManager();

    /// The towers' pass; called on every tick of play.
    void checkDistanceAndShot();
    /// `isOnRight`: the tower stands right of the attacker.
    void checkHitWithMelee(ITower& tower, IViewElement& agressor, double damage, bool isOnRight);
    void hitWithShell(IShell& shell, ITower& tower);
    /// A unit is about to go: no tower aims at it any more.
    void checkTowerTarget(const IUnit& unit);

    bool isAgressorInRange(const ITower& target, const IViewElement& agressor) const;
    bool isAgressorInRange(const IUnit& target, const IViewElement& agressor) const;

    /// Where a shot to that side leaves the tower.
    static Point getMuzzlePoint(const ITower& tower, bool toRight);
    static Point getCreateionPointForShootEffect(const ITower& tower);
    static Point getCreationCoordsForSide(const IViewElement& shooter, bool sideLeft);
    static bool isTargetRight(const ITower& tower);

    bool isTowerExistsOnField(const ITower& tower) const;
    bool isBaseTowerExists() const;
    static bool isTowerIsBaseById(std::string_view id);
    static bool isTowerIsBaseByTower(const ITower& tower);

    BaseTowerState getBaseTowerState() const;
    double getBaseTowerHpPercent() const;
    /// Reading it clears the counts of lost towers.
    TowersWinData getTowersStateOnFinishData();

    /// Writes each slot's count and grey state, and the towers counter.
    void updateTowerSlots();
    int getStartSlotTowersAmount() const;

    static void makeDropExplosionIfUnderTowerExists(const ITower& tower);
    static void makeDropExplosion(const ITower& tower);

private:
    static constexpr int MAX_SEARCH = 20;

    bool isAnyTowerTileHaveUnits() const;
    void takeTurn(ITower& tower);
    void crushUnitsUnder(ITower& tower);
    void breakOn(ITower& tower, IUnit& unit, double weight);
    void searchTarget(ITower& tower) const;
    bool isTargetOutOfRange(const ITower& tower) const;
    void fightBack(ITower& tower, IUnit& agressor) const;

    int allowedAmount(std::string_view id) const;
    int amountLeft(std::string_view id) const;
    int standingAmount() const;
    bool isCanTakeTower(std::string_view id) const;
    void updateTFsFields() const;

    GameProxy& _gameProxy;
    TowersProxy& _towersProxy;
    UnitsProxy& _unitsProxy;
    TowersSlotsProxy& _towerSlots;
    int _serchDelay = 0;
    Medal _fallingTowers{Preloader::MEDAL_FALLING_TOWERS};
};

} // namespace game
