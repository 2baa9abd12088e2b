/*
 * Chooses what the units on the field attack, moves them, and settles the shells and blows that
 * hit them. The search gives an enemy ground unit a target outright, and the other units a
 * farTarget to make for. The movement step then drops targets that are gone, walks ground units
 * that have none, and steers flyers until their goal lies at an angle they can attack from. Being
 * hit can change a target as well, because a unit may turn on whoever struck it. When a hit kills,
 * aims at the victim are released before it leaves the stage, and a shared pointer keeps it alive
 * until the method is done.
 */
#include "game/controller/managers/UnitsManager.h"

#include "game/controller/managers/Combat.h"
#include "game/controller/managers/GameFieldManager.h"
#include "game/controller/managers/ShellsManager.h"
#include "game/controller/managers/SubUnitsManager.h"
#include "game/controller/managers/TowersManager.h"
#include "game/model/GameProxy.h"
#include "game/model/TowersProxy.h"
#include "game/model/UnitsProxy.h"
#include "game/model/data/Global.h"
#include "game/view/shells/IShell.h"
#include "game/view/subUnits/ISubUnit.h"

#include <cmath>
#include <utility>

namespace game {

namespace {

constexpr int UNIT_SEARCH_TICKS = 5;
/// The share of its width by which a shooter searches from beyond its front, and a fighter from behind it.
constexpr double SEARCH_LEAN = 0.15;
/// Cells by which a blow reaches further than a search.
constexpr double MELEE_SLACK = 0.9;

/// A flyer attacks what is level with it or a little below. Degrees, clockwise from the right.
constexpr double RIGHT_WINDOW_END = 45;
// The angle is 180 for a goal level on the left and shrinks as the goal sinks, so this window
// reaches 30 degrees below level, where the right one reaches 45.
constexpr double LEFT_WINDOW_START = 150;

/// A tower counts only while it stands on its tile.
bool canBeAttacked(const std::shared_ptr<IViewElement>& target) {
    // Null and dead targets are refused first, so callers may pass an empty pointer. Anything that
    // is neither a tower nor a unit on the field is refused at the end.
    if (!target || target->isDead) return false;
    if (const auto* tower = combat::as<ITower>(target)) return tower->isOnTile;
    const auto* unit = combat::as<IUnit>(target);
    return unit && UnitsManager::isUnitExistsOnField(*unit);
}

/// A mount leaves the fighting to its rider, and no dragon comes for what stands off the screen. Out there, with the
/// dragon beyond the rider's reach, the two would face each other for ever.
bool waitsInVain(const IUnit& unit) {
    const auto rider = unit.subUnit.lock();
    return rider && !rider->target && combat::as<IUnit>(unit.target) && Global::isOutOfShootArea(unit);
}

// Bosses are left out whatever their team, so neither searchNearestEnemy nor checkDistanceAndShot
// picks one.
bool isOpponent(const IUnit& unit, const IUnit& other) {
    return other.team != unit.team && !other.isBoss;
}

} // namespace

UnitsManager::UnitsManager()
    : _gameProxy(proxy<GameProxy>()), _towersProxy(proxy<TowersProxy>()), _unitsProxy(proxy<UnitsProxy>()) {}

// atackRange is counted in cells: a range of 3 with cells of 50 gives 150.
double UnitsManager::reachOf(const IUnit& unit) const {
    return unit.atackRange * _gameProxy.cellSize;
}

// Turns cells a second into distance a tick: a speed of 2 with cells of 60 at 30 frames gives 4.
double UnitsManager::stepOf(const IUnit& unit) const {
    return unit.moveSpeed * _gameProxy.cellSize / Global::frameRate;
}

// The search

void UnitsManager::checkNearestTowerInTile() {
    // The counter goes up before it is compared, so four calls return here and the fifth searches
    // and starts the count again.
    if (++_serchDelay < UNIT_SEARCH_TICKS) return;
    _serchDelay = 0;

    for (const auto& unit : _unitsProxy.arrUnitsOnField()) {
        if (unit->isFrozen() || unit->target || unit->state == Constants::STATE_CHANGE_POSITION) continue;

        // The ground search sets target at once. The other two set farTarget, which for a flyer
        // becomes a target in airUnitControlling.
        if (unit->team != Constants::TEAM_ENEMY)
            searchNearestEnemy(*unit);
        else if (unit->type == Constants::TYPE_GROUND)
            searchTowerInReach(*unit);
        else
            searchNearestTower(*unit);
    }
}

void UnitsManager::searchTowerInReach(IUnit& unit) const {
    GameFieldManager::getInstance().setTowersForSearchByUnitInRange(unit);
    if (unit.arrTowersToSearch.empty()) return;

    const Point size = unit.size();
    const double lean = unit.atackType == Constants::ATACK_MELEE ? -SEARCH_LEAN : SEARCH_LEAN;
    // The point is moved along the side sign by half the width plus or minus the lean. For a unit
    // 40 wide at x 100 with a sign of -1, a shooter searches from 74 (20 + 6) and a fighter from
    // 86 (20 - 6).
    const Point front{unit.x + combat::sideSign(unit) * (size.x / 2 + lean * size.x), unit.y + size.y / 2};

    // The first in reach, not the nearest: a shooter goes for the top of a stack.
    for (const auto& tower : unit.arrTowersToSearch) {
        if (!tower->isOnTile || !combat::isTowerInReach(*tower, front, reachOf(unit))) continue;
        unit.target = tower;
        return;
    }
}

void UnitsManager::searchNearestTower(IUnit& unit) const {
    // A goal once chosen is kept, even if another tower comes nearer. It is fly that clears it,
    // when the goal can no longer be attacked, and a later search then picks anew.
    if (unit.farTarget) return;
    const auto measure = [&](const ITower& tower) { return combat::distance(unit.position(), tower.position()); };
    unit.farTarget = combat::getMinDist(_towersProxy.arrTowersOnField, measure).object;
}

void UnitsManager::searchNearestEnemy(IUnit& unit) const {
    if (unit.farTarget) return;
    // The value ranks candidates and is not a true distance: half the other's width is added or
    // taken off by its side sign. At a distance of 200, a unit 40 wide counts as 220 or 180. Team
    // mates and bosses get no value at all.
    const auto measure = [&](const IUnit& other) -> std::optional<double> {
        if (!isOpponent(unit, other)) return std::nullopt;
        return combat::distance(unit.position(), other.position()) + combat::sideSign(other) * other.width() / 2;
    };
    unit.farTarget = combat::getMinDist(_unitsProxy.arrUnitsOnField(), measure).object;
}

// Movement

void UnitsManager::moveToTarget() {
    for (const auto& unit : _unitsProxy.arrUnitsOnField()) {
        // A frozen unit is passed over completely, so its target is not checked here until it
        // thaws.
        if (unit->isFrozen()) continue;
        // This comes before the movement, so a ground unit whose target has just gone walks on in
        // the same tick, and fly does not meet a target that has left the field.
        if (!isTargetUnitExists(*unit) || waitsInVain(*unit)) unit->target.reset();

        // Flyers are handled even when they have a target, because fly also turns them and checks
        // their range. A ground unit stands still for as long as it has one.
        if (unit->type == Constants::TYPE_AIR)
            fly(*unit);
        else if (unit->type == Constants::TYPE_GROUND && !unit->isCantMove && !unit->target)
            advance(*unit);
    }
}

void UnitsManager::advance(IUnit& unit) const {
    unit.scaleX = combat::marchSign(unit);
    // A flyer that holds its position still turns to face its marching direction, but does not
    // move.
    const bool hovers = unit.type == Constants::TYPE_AIR && unit.from == Constants::HOLD_POSITION;
    if (!hovers) unit.x += combat::marchSign(unit) * stepOf(unit);
}

void UnitsManager::fly(IUnit& unit) const {
    // Without a goal it can use, a flyer moves on like a marching unit and leaves farTarget empty
    // for the next search to fill.
    if (unit.isNonTargeted || !isFarTargetUnitExists(unit)) {
        unit.farTarget.reset();
        advance(unit);
        return;
    }

    // The check above refuses a null farTarget, so the dereference holds.
    IViewElement& goal = *unit.farTarget;
    // While its goal is outside the shoot area, the flyer waits where it is, with its facing and
    // target unchanged.
    if (Global::isOutOfShootArea(goal)) return;

    // The facing follows farTarget, while the range check below measures to target. The two can
    // differ after the unit has answered a hit.
    unit.scaleX = combat::referencePoint(goal).x > unit.x ? 1 : -1;
    if (!unit.target)
        airUnitControlling(unit, goal);
    else if (isTargetOutOfRange(unit))
        unit.stopShoot();
}

// Takes one step toward the goal and makes it the target once both distance and angle allow.
// answerShot calls it too, with the shooter as goal, so a flyer that is hit can move outside the
// movement step.
void UnitsManager::airUnitControlling(IUnit& unit, IViewElement& goal) const {
    const auto* goalUnit = dynamic_cast<const IUnit*>(&goal);
    const bool chasesFlyer = goalUnit && goalUnit->type == Constants::TYPE_AIR;
    // Another flyer is attacked from one cell further: a range of 3 with cells of 50 gives 200
    // instead of 150.
    const double reach = (unit.atackRange + (chasesFlyer ? 1 : 0)) * _gameProxy.cellSize;
    const double heading = combat::signToward(unit, goal);
    // Y grows downward, so a positive angle means the goal is lower than the flyer. Angle and
    // distance are both taken before the step.
    const double angle = std::atan2(goal.y - unit.y, goal.x - unit.x);
    const double step = stepOf(unit);

    const Point front = combat::frontPoint(unit, heading);
    const Point mark = combat::referencePoint(goal);
    unit.distToTarget = combat::distance(front, mark);
    const bool isInReach = unit.distToTarget <= reach;
    // Right on top of its goal a flyer's front sticks out beyond its reach. Closing in would keep it there for ever.
    const bool hasOvershot = !isInReach && (front.x - mark.x) * heading > 0 && std::abs(goal.y - unit.y) <= reach;
    // After an overshoot the flyer backs off by a full step sideways, while its height still
    // closes on the goal.
    if (!unit.isXLimit) unit.x += hasOvershot ? -heading * step : std::cos(angle) * step;
    if (!unit.isYLimit) unit.y += std::sin(angle) * step;
    if (!isInReach) return;

    const double degrees = angle * 180 / engine::PI;
    // A goal 100 to the right and 50 below lies at about 27 degrees and is accepted; 120 below
    // gives about 50 and is refused. On the left, 50 below gives about 153 and passes. A goal
    // above gives a negative angle and fails on both sides.
    if (heading > 0 ? degrees >= 0 && degrees <= RIGHT_WINDOW_END : degrees >= LEFT_WINDOW_START) {
        unit.target = shared(&goal);
        return;
    }
    // Near enough but at a bad angle, the flyer gives ground sideways so that the angle flattens.
    // With a step of 4 and a goal 60 degrees below on the right, it has just moved 2 forward and
    // now goes 4 back. If the goal is above, it also climbs a further step.
    unit.x -= heading * step;
    if (degrees < 0) unit.y -= step;
}

// Needs a target to be set. One cell of slack keeps a target from being lost at the very edge:
// with a range of 3 and cells of 50, it is let go beyond 200.
bool UnitsManager::isTargetOutOfRange(const IUnit& unit) const {
    const Point front{combat::frontPoint(unit, combat::sideSign(unit)).x, unit.y};
    return unit.target->isDead ||
           combat::distance(front, unit.target->position()) - _gameProxy.cellSize > reachOf(unit);
}

// Hits

void UnitsManager::hitWithShell(IShell& shell, IUnit& unit) {
    // A single hit starts with fresh flags. A caller that hits many units in one go passes its own
    // Roused to the other overload, so that the flags carry over.
    Roused roused;
    hitWithShell(shell, unit, roused);
}

void UnitsManager::hitWithShell(IShell& shell, IUnit& unit, Roused& roused) {
    // The shooter is answered before the damage is counted, so even a shot that kills can turn
    // others on it.
    auto* tower = combat::as<ITower>(shell.bornInElement);
    if (tower) {
        if (!shell.isBlowable || !shell.wasHit()) tower->checkWithShellParams();
        answerShot(unit, *tower);
    } else if (IUnit* shooter = combat::shootingUnit(shell); shooter && !shooter->isDead && !unit.isBoss) {
        answerShot(unit, *shooter, roused);
    }

    if (!shell.wasHit()) {
        unit.setHp(unit.hp() - shell.damage);
        // A solid shell keeps its unspent state but loses its damage: after taking 30 from one
        // unit it takes 0 from the next. Other shells are marked instead, and the mark skips this
        // block for later units.
        if (shell.isSolid)
            shell.damage = 0;
        else
            shell.setWasHit(true);
    }
    // Written as a negation, so an hp that is not a number also counts as alive.
    if (!(unit.hp() <= 0)) return;

    // Removal may drop the last other reference, and the unit is still passed to ShellsManager
    // afterwards.
    const auto held = shared(&unit);
    if (shell.isSolid) shell.setWasHit(true);
    // Aims are released on the side that fired: the towers for a tower's shell, the units and
    // their riders for a unit's. Units still aiming at something dead or off the field lose that
    // target in moveToTarget.
    if (tower)
        TowersManager::getInstance().checkTowerTarget(unit);
    else if (shell.bornInElement)
        checkUnitTarget(unit);
    _unitsProxy.removeUnitFromStage(unit);
    ShellsManager::getInstance().resetTarget(unit);
}

void UnitsManager::answerShot(IUnit& unit, IUnit& shooter, Roused& roused) {
    // Worked out before turnOn can change the target, because the rousing below depends on what
    // the flyer aimed at when it was hit.
    const bool flyerTurns = unit.type == Constants::TYPE_AIR && unit.target.get() != &shooter;
    if (flyerTurns && !unit.isFrozen()) {
        airUnitControlling(unit, shooter);
        turnOn(unit, shooter);
    }
    // The exchange comes last in the condition, so the flag is used up just when the field is
    // really roused. If a flame hits three ground units, the first finds false and rouses
    // everyone, and the other two find true.
    if ((flyerTurns || unit.type == Constants::TYPE_GROUND) && !std::exchange(roused.units, true)) setAgressor(shooter);
    if (!unit.subUnit.expired() && !std::exchange(roused.riders, true))
        SubUnitsManager::getInstance().setAgressor(shooter);
}

void UnitsManager::answerShot(IUnit& unit, ITower& shooter) {
    const auto& towers = TowersManager::getInstance();
    // Unit and rider are tested separately, each from its own range. A boss does not turn on the
    // tower itself, but its rider may.
    if (!unit.isBoss && towers.isAgressorInRange(unit, shooter)) unit.target = shared(&shooter);
    if (const auto rider = unit.subUnit.lock(); rider && towers.isAgressorInRange(*rider, shooter))
        rider->target = shared(&shooter);
}

void UnitsManager::setAgressor(IUnit& agressor) {
    for (const auto& unit : _unitsProxy.arrUnitsOnField())
        turnOn(*unit, agressor);
}

void UnitsManager::turnOn(IUnit& unit, IUnit& agressor) const {
    // Units of the aggressor's own shellGroup are left alone, and that covers the aggressor itself
    // when setAgressor goes through the whole field.
    if (unit.target.get() == &agressor || unit.shellGroup == agressor.shellGroup) return;
    if (!isCantAtackAgressor(unit, agressor) && isAgressorInRange(unit, agressor)) unit.target = shared(&agressor);
}

bool UnitsManager::isCantAtackAgressor(const IUnit& unit, const IUnit& agressor) {
    return combat::isCantAtack(unit, agressor);
}

bool UnitsManager::isAgressorInRange(const IUnit& unit, const IUnit& agressor) const {
    if (!isSet(unit.atackRange)) return false;
    const Point front = combat::frontPoint(unit, combat::sideSign(unit));
    // One cell of slack is allowed, as in isTargetOutOfRange, so a target taken here is not
    // dropped at once for distance alone.
    return combat::distance(front, combat::referencePoint(agressor)) - _gameProxy.cellSize <= reachOf(unit) ||
           combat::isWithinFlyersAnswer(unit, agressor);
}

void UnitsManager::checkHitWithMelee(IUnit& unit, IViewElement& agressor, double damage) {
    if (unit.isDead) return;
    if (unit.target.get() != &agressor) answerBlow(unit, agressor);

    // A blow without a damage value still turns the unit and shows the effect.
    if (isSet(damage) && damage != 0) {
        // Armour takes the whole blow and passes nothing on: with armour 5 and damage 20, hp is
        // untouched. hitWithShell lowers hp without looking at armour.
        if (unit.armor() > 0)
            unit.setArmor(unit.armor() - damage);
        else
            unit.setHp(unit.hp() - damage);
    }
    combat::showHitEffect(unit.afterHitEffectId, combat::referencePoint(unit));

    if (unit.hp() <= 0) {
        const auto held = shared(&unit);
        checkUnitTarget(unit);
        _unitsProxy.removeUnitFromStage(unit);
    }
}

void UnitsManager::answerBlow(IUnit& unit, IViewElement& agressor) const {
    const auto rider = unit.subUnit.lock();
    if (auto* attacker = dynamic_cast<IUnit*>(&agressor)) {
        // When the unit cannot answer the attacker, its rider is not told either.
        if (!isAgressorInRange(unit, *attacker) || isCantAtackAgressor(unit, *attacker)) return;
        unit.target = shared(attacker);
        if (rider) SubUnitsManager::getInstance().setAgressor(*attacker);
    } else if (combat::is<ITower>(agressor) && TowersManager::getInstance().isAgressorInRange(unit, agressor)) {
        unit.target = shared(&agressor);
        if (rider) rider->target = unit.target;
    }
}

// Letting go, and who is still there

void UnitsManager::checkUnitTarget(const IViewElement& target) {
    for (const auto& unit : _unitsProxy.arrUnitsOnField()) {
        // Unit and rider keep separate targets, so both are compared. farTarget is left as it is;
        // fly checks it before use.
        if (unit->target.get() == &target) unit->stopShoot();
        if (const auto rider = unit->subUnit.lock(); rider && rider->target.get() == &target) rider->stopShoot();
    }
}

void UnitsManager::removeTowerChild(const ITower& tower) {
    const auto isChild = [&](const IUnit& unit) { return unit.bornInElement.get() == &tower; };
    if (const auto child = _unitsProxy.arrUnitsOnField().findIf(isChild)) _unitsProxy.removeUnitFromStage(*child);
}

// Riders are refused even while they are on a layer, so canBeAttacked does not accept them as
// targets.
bool UnitsManager::isUnitExistsOnField(const IUnit& unit) {
    // A unit is listed for exactly as long as it is on a layer, so the list need not be searched.
    return unit.parent() && !combat::is<ISubUnit>(unit);
}

bool UnitsManager::isOnlyRequaredUnitExistsOnField(const IUnit& unit) const {
    return _unitsProxy.unitsEnemyLen() == 1 && isUnitExistsOnField(unit);
}

bool UnitsManager::isUnitTypeExistsOnField(ElementType type) const {
    return _unitsProxy.arrUnitsOnField().findIf([type](const IUnit& unit) { return unit.type == type; }) != nullptr;
}

bool UnitsManager::isTargetUnitExists(const IUnit& unit) {
    return canBeAttacked(unit.target);
}

bool UnitsManager::isFarTargetUnitExists(const IUnit& unit) {
    return canBeAttacked(unit.farTarget);
}

bool UnitsManager::isMeleeTargetInRange(const IUnit& unit) const {
    if (!unit.target || !isSet(unit.atackRange)) return false;
    const double gap =
        combat::distance(unit.position(), unit.target->position()) - combat::marchSign(unit) * unit.target->width() / 2;
    // A ground unit with a target and a range is in range at any distance; the gap matters for the
    // others. With a range of 1 and cells of 50, a blow reaches 95.
    return unit.type == Constants::TYPE_GROUND || gap <= (unit.atackRange + MELEE_SLACK) * _gameProxy.cellSize;
}

std::shared_ptr<IUnit> UnitsManager::checkDistanceAndShot(IUnit& unit) const {
    const auto measure = [&](const IUnit& other) -> std::optional<double> {
        if (!isOpponent(unit, other)) return std::nullopt;
        return combat::distance(combat::frontPoint(unit, combat::signToward(unit, other)),
                                combat::referencePoint(other));
    };
    const auto nearest = combat::getMinDist(_unitsProxy.arrUnitsOnField(), measure);
    // With no opponent or no range, the result is null and stopShoot is not called. That call is
    // kept for an opponent beyond reach.
    if (!nearest.object || !isSet(unit.atackRange)) return nullptr;

    const bool isAlliedFlyer = unit.team == Constants::TEAM_ALLY && unit.type == Constants::TYPE_AIR;
    // An allied flyer gets the nearest opponent however far away it is.
    if (isAlliedFlyer || nearest.distance <= reachOf(unit)) return nearest.object;
    unit.stopShoot();
    return nullptr;
}

} // namespace game
