/*
 * Keeps the riders' targets in step with the field: a throttled pass finds towers for idle riders,
 * and aggressors replace whatever a rider was aiming at. A rider depends on its carrier, so both
 * checkNearestTowerInTile and moveToTarget look first at whether the carrier is still there.
 * Ranges are held in cells and go through reachOf before they are compared with distances.
 */
#include "game/controller/managers/SubUnitsManager.h"

#include "game/controller/managers/Combat.h"
#include "game/controller/managers/UnitsManager.h"
#include "game/model/GameProxy.h"
#include "game/model/TowersProxy.h"
#include "game/model/UnitsProxy.h"
#include "game/view/subUnits/ISubUnit.h"

#include <algorithm>

namespace game {

namespace {

constexpr int RIDER_SEARCH_TICKS = 10;

bool isParentUnitExists(const ISubUnit& rider) {
    return rider.parentUnit && UnitsManager::isUnitExistsOnField(*rider.parentUnit);
}

} // namespace

SubUnitsManager::SubUnitsManager()
    : _gameProxy(proxy<GameProxy>()),
      _subUnitsProxy(proxy<SubUnitsProxy>()),
      _unitsProxy(proxy<UnitsProxy>()),
      _towersProxy(proxy<TowersProxy>()) {}

// A range of 3 with cells of 60 reaches 180.
double SubUnitsManager::reachOf(const ISubUnit& rider) const {
    return rider.atackRange * _gameProxy.cellSize;
}

void SubUnitsManager::checkNearestTowerInTile() {
    // After a reset to 0, nine calls return early and the tenth does the work. The cap holds the
    // count at ten until a rider resets it.
    _serchDelay = std::min(_serchDelay + 1, RIDER_SEARCH_TICKS);
    if (_serchDelay < RIDER_SEARCH_TICKS) return;

    // The count starts again only once a rider has been able to search; until then the pass runs on every tick.
    for (const auto& rider : _subUnitsProxy.arrSubUnitsOnField()) {
        if (!isParentUnitExists(*rider)) {
            _subUnitsProxy.removeSubUnitFromStage(*rider);
            // The pass ends at the first rider without a carrier; the riders after it wait for a
            // later pass.
            return;
        }
        // A frozen carrier costs its rider the target and leaves the count alone, so the rider can
        // search soon after the thaw.
        if (rider->parentUnit->isFrozen()) {
            rider->target.reset();
            continue;
        }
        // The range check comes before the search, so a rider left without a target here can get a
        // new one in the same pass.
        if (isTargetOutOfRange(*rider)) rider->stopShoot();
        if (!rider->target) searchTower(*rider);
        _serchDelay = 0;
    }
}

void SubUnitsManager::searchTower(ISubUnit& rider) const {
    const Point front = combat::frontPoint(rider, combat::sideSign(rider));
    // Takes a tower that fits without comparing distances, so it need not be the nearest.
    rider.target = _towersProxy.arrTowersOnField.findIf([&](const ITower& tower) {
        return !tower.isAirPlatform && tower.isOnTile && combat::isTowerInReach(tower, front, reachOf(rider));
    });
}

bool SubUnitsManager::isTargetOutOfRange(const ISubUnit& rider) const {
    if (!rider.target || !rider.parentUnit) return false;
    const IViewElement& target = *rider.target;
    // Moves the measure from the target's left edge to its middle. A target 80 wide at a distance
    // of 150 counts as 190 on the right and as 110 on the left.
    const double correction = combat::signToward(*rider.parentUnit, target) * target.width() / 2;
    return combat::distance(rider.position(), target.position()) + correction > reachOf(rider);
}

void SubUnitsManager::setAgressor(IUnit& agressor) {
    for (const auto& rider : _subUnitsProxy.arrSubUnitsOnField()) {
        if (rider->shellGroup == agressor.shellGroup || isCantAtackAgressor(*rider, agressor)) continue;
        // Replaces the current target, even a tower the rider is already shooting at.
        if (isAgressorInRange(*rider, agressor)) rider->target = shared(&agressor);
    }
}

bool SubUnitsManager::isAgressorInRange(const ISubUnit& rider, const IUnit& agressor) const {
    if (!isSet(rider.atackRange)) return false;
    const double gap =
        combat::distance(rider.position(), agressor.position()) - combat::sideSign(rider) * agressor.width() / 2;
    // An aggressor beyond the rider's reach can still qualify through the flyers' rule, but a
    // rider without a range was turned away above.
    return gap <= reachOf(rider) || combat::isWithinFlyersAnswer(rider, agressor);
}

bool SubUnitsManager::isCantAtackAgressor(const ISubUnit& rider, const IUnit& agressor) {
    return combat::isCantAtack(rider, agressor);
}

void SubUnitsManager::checkSubUnitTarget(const IViewElement& target) {
    for (const auto& rider : _subUnitsProxy.arrSubUnitsOnField())
        if (rider->target.get() == &target) rider->stopShoot();
}

bool SubUnitsManager::isTargetUnitExists(const IUnit& unit) {
    return UnitsManager::isTargetUnitExists(unit);
}

void SubUnitsManager::moveToTarget() {
    for (const auto& rider : _subUnitsProxy.arrSubUnitsOnField()) {
        // Frozen riders skip all upkeep, their removal included.
        if (rider->isFrozen()) continue;

        const auto carrier = rider->parentUnit;
        if (carrier && !isParentUnitExists(*rider)) {
            // Only the links are cut here. A later call finds no carrier and removes the rider
            // below.
            rider->parentUnit.reset();
            rider->target.reset();
            return;
        }
        if (!rider->target) rider->scaleX = combat::marchSign(*rider);
        if (isTargetOutOfRange(*rider)) rider->stopShoot();

        const bool hasCarrierFallen = carrier && carrier->hp() <= 0;
        // A fallen carrier leaves the stage together with its rider, the carrier first.
        if (hasCarrierFallen) _unitsProxy.removeUnitFromStage(*carrier);
        if (!carrier || hasCarrierFallen) _subUnitsProxy.removeSubUnitFromStage(*rider);
    }
}

std::shared_ptr<IUnit> SubUnitsManager::checkDistanceAndShot(const ISubUnit& rider) const {
    const IUnit* carrier = rider.parentUnit.get();
    if (!carrier) return nullptr;

    const auto measure = [&](const IUnit& unit) -> std::optional<double> {
        // An empty result takes the unit out of the comparison: the carrier itself and its team
        // mates are no targets.
        if (&unit == carrier || unit.team == rider.team) return std::nullopt;
        return combat::distance(carrier->position(), unit.position()) + combat::sideSign(rider) * unit.width() / 2;
    };
    const auto nearest = combat::getMinDist(_unitsProxy.arrUnitsOnField(), measure);
    return nearest.distance <= reachOf(rider) ? nearest.object : nullptr;
}

} // namespace game
