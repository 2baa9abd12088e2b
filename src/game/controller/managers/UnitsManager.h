#pragma once

#include "game/Engine.h"
#include "game/model/data/Constants.h"

#include <memory>

namespace game {

class GameProxy;
class IShell;
class ITower;
class IUnit;
class TowersProxy;
class UnitsProxy;
class IViewElement;

/// The units' side of combat: it finds their targets, walks and flies them, and applies the shells and blows that
/// reach them. A unit itself only attacks the target it is given.
class UnitsManager : public engine::Singleton<UnitsManager> {
public:
    /// Whom a shell has already turned on its shooter. A flame passes through a whole crowd in one tick, and the field
    /// needs rousing only once.
    struct Roused {
        bool units = false;
        bool riders = false;
    };

    UnitsManager();

    /// Finds targets for the units that have none; does its work on every fifth call.
    void checkNearestTowerInTile();
    /// Moves every unit one step.
    void moveToTarget();

    void hitWithShell(IShell& shell, IUnit& unit);
    void hitWithShell(IShell& shell, IUnit& unit, Roused& roused);
    void checkHitWithMelee(IUnit& unit, IViewElement& agressor, double damage);
    /// Turns every unit of the other side that can reach the aggressor on it.
    void setAgressor(IUnit& agressor);
    /// The target is about to go: no unit or rider aims at it any more.
    void checkUnitTarget(const IViewElement& target);
    /// Removes the unit that the tower keeps, if it has one.
    void removeTowerChild(const ITower& tower);

    static bool isCantAtackAgressor(const IUnit& unit, const IUnit& agressor);
    bool isAgressorInRange(const IUnit& unit, const IUnit& agressor) const;
    bool isMeleeTargetInRange(const IUnit& unit) const;

    static bool isUnitExistsOnField(const IUnit& unit);
    bool isOnlyRequaredUnitExistsOnField(const IUnit& unit) const;
    bool isUnitTypeExistsOnField(ElementType type) const;
    static bool isTargetUnitExists(const IUnit& unit);
    static bool isFarTargetUnitExists(const IUnit& unit);

    /// The nearest unit of another team, when the unit can attack it; otherwise the unit stops shooting.
    std::shared_ptr<IUnit> checkDistanceAndShot(IUnit& unit) const;

private:
    void searchTowerInReach(IUnit& unit) const;
    void searchNearestTower(IUnit& unit) const;
    void searchNearestEnemy(IUnit& unit) const;

    void advance(IUnit& unit) const;
    void fly(IUnit& unit) const;
    void airUnitControlling(IUnit& unit, IViewElement& goal) const;
    bool isTargetOutOfRange(const IUnit& unit) const;

    void turnOn(IUnit& unit, IUnit& agressor) const;
    void answerShot(IUnit& unit, IUnit& shooter, Roused& roused);
    static void answerShot(IUnit& unit, ITower& shooter);
    void answerBlow(IUnit& unit, IViewElement& agressor) const;

    double reachOf(const IUnit& unit) const;
    double stepOf(const IUnit& unit) const;

    GameProxy& _gameProxy;
    TowersProxy& _towersProxy;
    UnitsProxy& _unitsProxy;
    int _serchDelay = 0;
};

} // namespace game
