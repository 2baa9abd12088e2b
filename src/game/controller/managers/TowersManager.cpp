/*
 * Gives each standing tower its turn: it crushes the units beneath it, then shoots, looks for a
 * target or lets go of one that is dead or out of range. Melee blows and shells come in from
 * outside, lower the tower's health and may turn it on the attacker. A tower or unit that is about
 * to be removed is first dropped as a target by those aiming at it, and code added here has to
 * keep that order. The towers share one search delay, so a single tower can make the whole pass
 * run again on the next tick. The rest derives the base tower's state, the panel's counts and the
 * points for shots and dust from the same tower list.
 */
#include "game/controller/managers/TowersManager.h"

#include "engine/text/TextField.h"
#include "game/controller/managers/Combat.h"
#include "game/controller/managers/GameFieldManager.h"
#include "game/controller/managers/ShellsManager.h"
#include "game/controller/managers/UnitsManager.h"
#include "game/model/GameProxy.h"
#include "game/model/PanelProxies.h"
#include "game/model/TowersProxy.h"
#include "game/model/UnitsProxy.h"
#include "game/model/data/NotificationsConsts.h"
#include "game/view/Requests.h"
#include "game/view/components/TowerSlot.h"
#include "game/view/game/Tile.h"
#include "game/view/shells/IShell.h"
#include "game/view/subUnits/ISubUnit.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace game {

namespace {

constexpr std::string_view SPARKS = "AfterHitEffectSparks";
constexpr std::string_view DROP_EXPLOSION = "ExplosionDropTower";
constexpr char TOWERS_COUNTER[] = "tfTowers";

/// Shares of the base tower's health that earn three stars, and two.
constexpr double GOOD_STATE_FROM = 0.7;
constexpr double MIDDLE_STATE_FROM = 0.4;

/// A shot leaves this far in from the tower's edge, and this far below its middle.
constexpr double MUZZLE_INSET = 4;
constexpr double MUZZLE_DROP = 5;
/// Sparks fly from a sixth of the way into the tower's left side, or this far into its right.
constexpr double SPARKS_LEFT_DIVISOR = 6;
constexpr double SPARKS_RIGHT_INSET = 10;
constexpr double DUST_LIFT = 10;

// A tower with target type NONE aims at nothing, even at a unit whose own type is NONE.
bool canAimAt(const ITower& tower, const IUnit& unit) {
    return tower.targetType == Constants::TYPE_ALL ||
           (tower.targetType != ElementType::NONE && tower.targetType == unit.type);
}

bool standsOnUnits(const ITower& tower) {
    return GameFieldManager::isUnitExistsOnCurrTile(combat::tileOf(tower));
}

} // namespace

TowersManager::TowersManager()
    : _gameProxy(proxy<GameProxy>()),
      _towersProxy(proxy<TowersProxy>()),
      _unitsProxy(proxy<UnitsProxy>()),
      _towerSlots(proxy<TowersSlotsProxy>()) {}

// The towers' pass

void TowersManager::checkDistanceAndShot() {
    // A unit under any tower skips the wait. Otherwise, after a reset to 0, nineteen calls return
    // early and the twentieth gives the towers their turns.
    _serchDelay = isAnyTowerTileHaveUnits() ? MAX_SEARCH : std::min(_serchDelay + 1, MAX_SEARCH);
    if (_serchDelay < MAX_SEARCH) return;

    for (const auto& tower : _towersProxy.arrTowersOnField)
        takeTurn(*tower);
}

bool TowersManager::isAnyTowerTileHaveUnits() const {
    return _towersProxy.arrTowersOnField.findIf(standsOnUnits) != nullptr;
}

// The last tower to write _serchDelay in a pass decides how soon the next one comes: MAX_SEARCH
// means the next tick, 0 a full wait. Towers without a target or a range of their own leave it as
// it was.
void TowersManager::takeTurn(ITower& tower) {
    if (!tower.isOnTile) {
        _serchDelay = MAX_SEARCH;
        tower.stopShoot();
        return;
    }
    if (standsOnUnits(tower)) {
        _serchDelay = MAX_SEARCH;
        crushUnitsUnder(tower);
        // Crushing can cost the tower its own life, and a dead tower must not go on to shoot.
        if (tower.isDead) return;
    }
    // Shoots on every pass, with no regard to range or target.
    if (tower.isNonTargeted) {
        tower.shoot();
        return;
    }
    if (!isSet(tower.atackRange)) return;

    if (!tower.target())
        searchTarget(tower);
    else if (tower.target()->isDead || isTargetOutOfRange(tower))
        tower.stopShoot();
    _serchDelay = 0;
}

void TowersManager::crushUnitsUnder(ITower& tower) {
    auto units = GameFieldManager::getUnitsOnTile(combat::tileOf(tower));
    // Weakest first, so the tower crushes as many as it can before it breaks. The sort works on a
    // local copy, which also keeps the loop steady while units are removed.
    std::stable_sort(units.begin(), units.end(), [](const auto& a, const auto& b) { return a->hp() < b->hp(); });

    for (const auto& unit : units) {
        if (unit->type == Constants::TYPE_AIR || unit->isBoss) continue;

        const double hpBefore = tower.hp();
        // Each unit costs the tower that unit's remaining health. A tower with 100 on units of 50,
        // 30 and 40 goes to 70, then to 30, and breaks on the one with 50, which is left with 20.
        tower.setHp(hpBefore - unit->hp());
        if (tower.hp() <= 0) {
            breakOn(tower, *unit, hpBefore);
            return;
        }
        checkTowerTarget(*unit);
        // One heap of debris does for all of them.
        if (unit != units.back()) unit->isKilledByTower = true;
        _unitsProxy.removeUnitFromStage(*unit);
    }
}

// The weight is the health the tower had before this last unit, and the unit loses that much. When
// both had the same health, both go.
void TowersManager::breakOn(ITower& tower, IUnit& unit, double weight) {
    unit.setHp(unit.hp() - weight);
    if (unit.hp() <= 0) {
        unit.isKilledByTower = true;
        _unitsProxy.removeUnitFromStage(unit);
    }
    _fallingTowers.award();
    // Units must let go of the tower before it is removed.
    UnitsManager::getInstance().checkUnitTarget(tower);
    _towersProxy.removeTower(tower);
}

// Only the horizontal gap counts, from the tower's reference point to the unit's front. The
// nearest suitable unit becomes the target only if it is within range; otherwise the tower stays
// without one.
void TowersManager::searchTarget(ITower& tower) const {
    const double limit = tower.atackRange * _gameProxy.cellSize;
    const double centreX = combat::referencePoint(tower).x;
    const auto measure = [&](const IUnit& unit) -> std::optional<double> {
        if (!combat::isFairGame(unit) || !canAimAt(tower, unit)) return std::nullopt;
        return std::abs(combat::frontPoint(unit, combat::sideSign(unit)).x - centreX);
    };

    const auto nearest = combat::getMinDist(_unitsProxy.arrUnitsOnField(), measure);
    if (nearest.distance <= limit) tower.setTarget(nearest.object);
}

bool TowersManager::isTargetOutOfRange(const ITower& tower) const {
    // Measured from the tower's left edge, so its middle is half a cell nearer to a target on the right.
    const IViewElement& target = *tower.target();
    // With cells of 60 and a range of 3 the limit is 180. A target 200 away on the right counts as
    // 170 and is kept, while one 160 away on the left counts as 190 and is lost. The caller must
    // have checked that there is a target.
    const double correction = -combat::signToward(tower, target) * _gameProxy.cellSize / 2;
    return combat::distance(tower.position(), target.position()) + correction > tower.atackRange * _gameProxy.cellSize;
}

// Hits

bool TowersManager::isAgressorInRange(const ITower& target, const IViewElement& agressor) const {
    return target.atackRange > 0 &&
           combat::distance(target.position(), agressor.position()) <= target.atackRange * _gameProxy.cellSize;
}

bool TowersManager::isAgressorInRange(const IUnit& target, const IViewElement& agressor) const {
    // Unlike the tower's version above, this one shifts the distance by half a cell, with the sign
    // taken from the unit's side.
    const double correction = combat::sideSign(target) * _gameProxy.cellSize / 2;
    return target.atackRange != 0 && combat::distance(target.position(), agressor.position()) + correction <=
                                         target.atackRange * _gameProxy.cellSize;
}

void TowersManager::fightBack(ITower& tower, IUnit& agressor) const {
    // A shell can outlive its shooter.
    if (agressor.isDead || !isAgressorInRange(tower, agressor) || !canAimAt(tower, agressor)) return;
    // The aggressor takes the place of any current target, so the old shooting is stopped before
    // the new target is set.
    tower.stopShoot();
    tower.setTarget(shared(&agressor));
}

void TowersManager::checkHitWithMelee(ITower& tower, IViewElement& agressor, double damage, bool isOnRight) {
    if (tower.isDead) return;

    // Melee does no damage to an air platform and does not provoke it. The health check below
    // still applies to it.
    if (!tower.isAirPlatform) {
        if (auto* unit = dynamic_cast<IUnit*>(&agressor)) fightBack(tower, *unit);
        tower.setHp(tower.hp() - damage);
        const Point size = tower.size();
        // The sparks fly on the side facing the attacker. On a tower 60 wide that is 10 from its
        // left edge when it stands right of the attacker, and 50 otherwise.
        const double sparksX = isOnRight ? size.x / SPARKS_LEFT_DIVISOR : size.x - SPARKS_RIGHT_INSET;
        combat::showHitEffect(SPARKS, tower.position() + Point{sparksX, size.y / 2});
    }
    if (tower.hp() <= 0) {
        // Keeps the tower alive until the end of the block, since removing it may release its
        // other owners while the reference is still in use.
        const auto held = shared(&tower);
        UnitsManager::getInstance().checkUnitTarget(tower);
        _towersProxy.removeTower(tower);
    }
}

void TowersManager::hitWithShell(IShell& shell, ITower& tower) {
    if (!shell.wasHit()) {
        tower.setHp(tower.hp() - shell.damage);
        // The damage is taken out of the shell as it is dealt, so touching a tower again costs
        // nothing more. A solid shell keeps its lifetime and stays on the field.
        shell.damage = 0;
        if (!shell.isSolid) shell.lifeTime = 0;
    }
    if (tower.hp() <= 0) {
        // Other shells may be flying at the same tower, so they lose it as a target before it is
        // removed.
        ShellsManager::getInstance().resetTarget(tower);
        _towersProxy.removeTower(tower);
    } else if (IUnit* shooter = combat::shootingUnit(shell)) {
        // Only a tower that survived the hit answers, and only when a unit fired the shell.
        fightBack(tower, *shooter);
    }
}

void TowersManager::checkTowerTarget(const IUnit& unit) {
    if (Tile* tile = unit.currentTile()) {
        const auto isUnit = [&](const auto& listed) { return listed.get() == &unit; };
        if (std::any_of(tile->uar.begin(), tile->uar.end(), isUnit)) tile->uar.clear();
    }
    for (const auto& tower : _towersProxy.arrTowersOnField)
        if (tower->target().get() == &unit) tower->stopShoot();
}

// Where shots start

bool TowersManager::isTargetRight(const ITower& tower) {
    return tower.target() && tower.target()->x >= tower.x;
}

Point TowersManager::getCreationCoordsForSide(const IViewElement& shooter, bool sideLeft) {
    const Point size = shooter.size();
    // For a shooter 60 wide and 80 high the offset is 4 across and 45 down on the left side, and
    // 56 across and 45 down on the right.
    return shooter.position() + Point{sideLeft ? MUZZLE_INSET : size.x - MUZZLE_INSET, size.y / 2 + MUZZLE_DROP};
}

Point TowersManager::getMuzzlePoint(const ITower& tower, bool toRight) {
    // Only towers that shoot in all directions fire from an edge, so toRight has no effect on the
    // others.
    if (tower.shootDirection == Constants::SHOOT_DIR_ALL) return getCreationCoordsForSide(tower, !toRight);
    return combat::referencePoint(tower) + Point{0, MUZZLE_DROP};
}

Point TowersManager::getCreateionPointForShootEffect(const ITower& tower) {
    // Without a target isTargetRight is false, so a tower that shoots both ways shows the effect
    // on its left.
    return getMuzzlePoint(tower, isTargetRight(tower));
}

// The base tower

bool TowersManager::isTowerExistsOnField(const ITower& tower) const {
    return _towersProxy.arrTowersOnField.contains(&tower);
}

bool TowersManager::isBaseTowerExists() const {
    // The pointer alone is not enough; the tower must also be in the field's list.
    return _towersProxy.baseTower && isTowerExistsOnField(*_towersProxy.baseTower);
}

bool TowersManager::isTowerIsBaseById(std::string_view id) {
    return id == GameIDs::TOWER_BASE;
}

bool TowersManager::isTowerIsBaseByTower(const ITower& tower) {
    return isTowerIsBaseById(tower.id);
}

BaseTowerState TowersManager::getBaseTowerState() const {
    const auto& base = _towersProxy.baseTower;
    if (!base) return BaseTowerState::NONE;

    // With a maximum of 400, a health of 300 gives 0.75 and is good, 200 gives 0.5 and is middle,
    // and 100 gives 0.25 and is bad. A share exactly on a threshold earns the better state.
    const double share = base->hp() / base->maxHealth;
    if (share >= GOOD_STATE_FROM) return Constants::BASE_TOWER_STATE_GOOD;
    return share >= MIDDLE_STATE_FROM ? Constants::BASE_TOWER_STATE_MIDDLE : Constants::BASE_TOWER_STATE_BAD;
}

double TowersManager::getBaseTowerHpPercent() const {
    const auto& base = _towersProxy.baseTower;
    return base ? base->hp() / base->maxHealth * 100 : 0;
}

TowersWinData TowersManager::getTowersStateOnFinishData() {
    return _towersProxy.getTowersDataForWin();
}

// The panel's slots

int TowersManager::allowedAmount(std::string_view id) const {
    // For the base tower's id this number is the limit on all the other towers together, not on
    // base towers.
    return toInt(_towersProxy.getTowerCurrentUpgradesListById(id).amount);
}

int TowersManager::amountLeft(std::string_view id) const {
    return allowedAmount(id) - _towersProxy.getAmountOfTowersById(id);
}

int TowersManager::standingAmount() const {
    // The base tower is in the list too but does not count against the limit, so five listed
    // towers give 4.
    return static_cast<int>(_towersProxy.arrTowersOnField.size()) - 1;
}

bool TowersManager::isCanTakeTower(std::string_view id) const {
    // The overall limit comes on top of the tower's own: with six allowed and six standing, every
    // slot turns grey, even one that has two left.
    return _towersProxy.baseTower && standingAmount() < allowedAmount(GameIDs::TOWER_BASE) && amountLeft(id) > 0;
}

void TowersManager::updateTowerSlots() {
    for (const auto& slot : _towerSlots.arrTowerSlotsOnField) {
        // More towers can stand than the current amount allows, so the shown number stops at 0.
        slot->tf().setText(std::to_string(std::max(amountLeft(slot->towerId()), 0)));
        slot->setDisbaled(!isCanTakeTower(slot->towerId()));
    }
    updateTFsFields();
}

void TowersManager::updateTFsFields() const {
    postNotification(UPDATED_TF,
                     {.id = TOWERS_COUNTER, .valueA = standingAmount(), .valueB = allowedAmount(GameIDs::TOWER_BASE)});
}

int TowersManager::getStartSlotTowersAmount() const {
    int amount = 0;
    // Locked slots add nothing, whatever amount their tower has left.
    for (const auto& slot : _towerSlots.arrTowerSlotsOnField)
        if (!slot->isLocked()) amount += amountLeft(slot->towerId());
    return amount;
}

// The dust of a landing

void TowersManager::makeDropExplosionIfUnderTowerExists(const ITower& tower) {
    if (GameFieldManager::getInstance().isTileUnderTowerIsBusy(tower)) makeDropExplosion(tower);
}

void TowersManager::makeDropExplosion(const ITower& tower) {
    const Point size = tower.size();
    // The dust rises at the middle of the tower's foot: for a tower 60 by 80 that is 30 across and
    // 70 down from its position.
    requestExplosion(DROP_EXPLOSION, {.p = tower.position() + Point{size.x / 2, size.y - DUST_LIFT}});
}

} // namespace game
