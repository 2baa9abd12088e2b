#pragma once

#include "game/Engine.h"

#include <memory>

namespace game {

class GameProxy;
class ISubUnit;
class IUnit;
class SubUnitsProxy;
class TowersProxy;
class UnitsProxy;
class IViewElement;

/// The riders' side of combat. Riders get towers from its pass, and units only as aggressors. The pass also removes
/// the riders whose carrier is gone.
class SubUnitsManager : public engine::Singleton<SubUnitsManager> {
public:
    SubUnitsManager();

    /// The rider pass; does its work on every tenth call.
    void checkNearestTowerInTile();
    /// Turns every rider of the other side that can reach the aggressor on it.
    void setAgressor(IUnit& agressor);
    void checkSubUnitTarget(const IViewElement& target);

    bool isAgressorInRange(const ISubUnit& rider, const IUnit& agressor) const;
    static bool isCantAtackAgressor(const ISubUnit& rider, const IUnit& agressor);
    static bool isTargetUnitExists(const IUnit& unit);

    /// Upkeep without a search: faces idle riders forward and removes those whose carrier has fallen.
    void moveToTarget();
    /// The nearest unit of another team, when it is within the rider's reach.
    std::shared_ptr<IUnit> checkDistanceAndShot(const ISubUnit& rider) const;

private:
    void searchTower(ISubUnit& rider) const;
    bool isTargetOutOfRange(const ISubUnit& rider) const;
    double reachOf(const ISubUnit& rider) const;

    GameProxy& _gameProxy;
    SubUnitsProxy& _subUnitsProxy;
    UnitsProxy& _unitsProxy;
    TowersProxy& _towersProxy;
    int _serchDelay = 0;
};

} // namespace game
