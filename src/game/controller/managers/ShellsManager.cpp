/*
 * Runs two passes over the shells on the field: one ends those whose time is up, the other matches
 * each shell with the units or tower on its tile. Before a shell is matched, a target that has
 * left the field and a dead shooting tower are dropped from it, so the later steps see only live
 * references. The shell's group then decides whether it is tried against units or against
 * defenders. The remaining methods work out which way a shot goes and where it starts.
 */
#include "game/controller/managers/ShellsManager.h"

#include "game/controller/managers/Combat.h"
#include "game/controller/managers/GameFieldManager.h"
#include "game/controller/managers/TowersManager.h"
#include "game/controller/managers/UnitsManager.h"
#include "game/model/CombatProxies.h"
#include "game/model/Repositories.h"
#include "game/model/data/NotificationsConsts.h"
#include "game/utils/GameUtils.h"
#include "game/view/Requests.h"
#include "game/view/game/Tile.h"
#include "game/view/shells/IShell.h"
#include "game/view/shells/ShellBalistic.h"

namespace game {

namespace {

/// A shell's blast is centred this far above it.
constexpr double BLAST_LIFT = 25;
/// An enemy's shell must get a fifth of the way into an ally's box.
constexpr double ALLY_MARGIN_DIVISOR = 5;

void blowUp(const IShell& shell) {
    const std::string& id = shell.shellVo()->afterHitEffectId;
    const ExplosionVO* record = ExplosionRepository::getInstance().getExplostionInfoById(id);

    // The catalogue's record is shared, so a tower's own radius goes into a copy.
    ExplosionVO towersRecord;
    // With a radius of its own the tower overrides the catalogue's; otherwise the record goes on
    // as found, null included. After the override, record points at a local, so it is valid only
    // until this function returns.
    if (const auto* tower = combat::as<ITower>(shell.bornInElement); record && tower && tower->explosionRange > 0) {
        towersRecord = *record;
        towersRecord.range = tower->explosionRange;
        record = &towersRecord;
    }

    // A shot from one unit at another explodes as the player's, whichever side fired it. Any other
    // blast keeps the shell's group.
    const bool isBetweenUnits = combat::as<IUnit>(shell.target) && combat::as<IUnit>(shell.bornInElement);
    requestExplosion(id, {.exVo = record,
                          .p = {shell.x, shell.y - BLAST_LIFT},
                          .damage = shell.damage,
                          .group = isBetweenUnits ? Constants::GROUP_PLAYER : shell.shellGroup,
                          .biLeft = shell.bornInElement && shell.bornInElement->x < shell.x});
}

// A blowable shell explodes. Any other shows its hit effect only if it still has a target, or lies
// on the floor and is not ballistic. The target unit's own effect comes on top of either, except
// for solid shells.
void showShellEnd(const IShell& shell) {
    const Point point = combat::referencePoint(shell);
    if (shell.isBlowable)
        blowUp(shell);
    else if (shell.target || (shell.isOnFloor && !combat::is<ShellBalistic>(shell)))
        combat::showHitEffect(shell.shellVo()->afterHitEffectId, point);

    if (const auto* unit = combat::as<IUnit>(shell.target); unit && !shell.isSolid)
        combat::showHitEffect(unit->afterHitEffectId, point);
}

/// The player's shells. An aimed one is taken by whichever enemy is in its way.
void hitEnemiesOn(const Tile& tile, IShell& shell) {
    // One record is shared by all hits this shell makes on the tile.
    UnitsManager::Roused roused;
    const auto hit = [&](IUnit& unit) { UnitsManager::getInstance().hitWithShell(shell, unit, roused); };

    for (const auto& unit : GameFieldManager::getUnitsOnTile(&tile)) {
        if (unit->isDead) shell.target.reset();
        if (unit->isDead || unit->isBoss || unit->shellGroup == shell.shellGroup) continue;

        // Read afresh for each unit, because a dead unit met earlier in the list clears the
        // target, and the shell then goes by the box test.
        const auto target = shell.target;
        if (!target) {
            if (GameUtils::hitTestObjects(*unit, shell)) hit(*unit);
        } else if (unit->team == Constants::TEAM_ENEMY && !combat::as<IUnit>(unit->target)) {
            hit(*unit);
        } else if (auto* aimedAt = combat::as<IUnit>(target)) {
            // The unit on the tile is not an enemy, or is busy with another unit, so the hit goes
            // to the unit the shell was aimed at. A shell aimed at a tower hits nothing here.
            hit(*aimedAt);
        }
    }
}

/// The enemies' shells. One aimed at a tower is taken by whichever tower is in its way.
void hitDefendersOn(const Tile& tile, IShell& shell) {
    const auto target = shell.target;
    if (auto* ally = combat::as<IUnit>(target)) {
        // An ally 50 wide and 60 high gives margins of 10 and 12. They matter only when the ally
        // is not on this very tile, since sharing the tile already counts as touching.
        const Point margin{ally->width() / ALLY_MARGIN_DIVISOR, ally->height() / ALLY_MARGIN_DIVISOR};
        const bool touches =
            ally->currentTile() == &tile || GameUtils::hitTestObjects(*ally, shell, margin.x, margin.y);
        if (touches && ally->shellGroup != shell.shellGroup) UnitsManager::getInstance().hitWithShell(shell, *ally);
        // A shell aimed at a unit ends here, so it passes the towers on its way.
        return;
    }

    // Once the tower aimed at is off its tile the shell flies on unaimed, and the box test below
    // decides.
    if (const auto* aimedAt = combat::as<ITower>(target); aimedAt && !aimedAt->isOnTile) shell.target.reset();
    const auto tower = tile.t;
    if (!tower || tower->shellGroup == shell.shellGroup) return;
    const bool touches = shell.target ? GameFieldManager::getInstance().getTileByViewObject(*tower) == &tile
                                      : GameUtils::hitTestObjects(*tower, shell);
    if (touches) TowersManager::getInstance().hitWithShell(shell, *tower);
}

void hitOn(const Tile* tile, IShell& shell) {
    if (!tile) return;
    if (shell.shellGroup == Constants::GROUP_PLAYER) hitEnemiesOn(*tile, shell);
    if (shell.shellGroup == Constants::GROUP_ENEMY) hitDefendersOn(*tile, shell);
}

} // namespace

ShellsManager::ShellsManager() : _shellsProxy(proxy<ShellsProxy>()) {}

void ShellsManager::checkForTimeLeft() {
    for (const auto& shell : _shellsProxy.arrSheelsOnField()) {
        if (!shell->timeLeft) continue;
        // The end effect reads the shell's position, target and shooter, so it is shown while the
        // shell is still on the field.
        showShellEnd(*shell);
        _shellsProxy.removeShellFromField(*shell);
    }
}

void ShellsManager::checkHitWithObject() {
    const auto& field = GameFieldManager::getInstance();
    for (const auto& shell : _shellsProxy.arrSheelsOnField()) {
        // A flame strikes where its target stands, however far it has got itself.
        const IViewElement* probe = shell->isSolid ? shell->target.get() : shell.get();
        // Both tiles are found before checkTargetOnField, which may reset the very target that
        // probe points to. The tile above is tried only for shells that were unaimed at this
        // point.
        const Tile* tile = probe ? field.getTileByViewObject(*probe) : nullptr;
        const Tile* above = shell->target ? nullptr : field.getTileRelativelyCurrentTile(tile, Constants::DIR_TOP);

        checkTargetOnField(*shell);
        // A dead tower no longer counts as the shooter, so a later explosion uses the catalogue's
        // radius.
        if (const auto* tower = combat::as<ITower>(shell->bornInElement); tower && tower->isDead)
            shell->bornInElement.reset();

        hitOn(tile, *shell);
        hitOn(above, *shell);
    }
}

void ShellsManager::checkTargetOnField(IShell& shell) {
    const auto* unit = combat::as<IUnit>(shell.target);
    const auto* tower = combat::as<ITower>(shell.target);
    if ((unit && !UnitsManager::isUnitExistsOnField(*unit)) ||
        (tower && !TowersManager::getInstance().isTowerExistsOnField(*tower)))
        shell.target.reset();
}

void ShellsManager::resetTarget(const IViewElement& target) {
    for (const auto& shell : _shellsProxy.arrSheelsOnField())
        if (shell->target.get() == &target) shell->target.reset();
}

// A unit shoots the way it faces, a tower toward its target, with an equal x counting as right.
// Without a target or a shooter the answer is false, which callers read as left.
bool ShellsManager::isTargetRight(const IShell& shell) {
    const auto& shooter = shell.bornInElement;
    if (!shell.target || !shooter) return false;
    return combat::is<IUnit>(*shooter) ? shooter->scaleX == 1 : shell.target->x >= shooter->x;
}

std::optional<Point> ShellsManager::getCreateionPointForShell(const IShell& shell) {
    const auto* tower = combat::as<ITower>(shell.bornInElement);
    if (!tower) return std::nullopt;
    return TowersManager::getMuzzlePoint(*tower, isTargetRight(shell));
}

std::optional<Point> ShellsManager::getCreationCoordsForSide(const IShell& shell, bool sideLeft) {
    if (!shell.bornInElement) return std::nullopt;
    return TowersManager::getCreationCoordsForSide(*shell.bornInElement, sideLeft);
}

} // namespace game
