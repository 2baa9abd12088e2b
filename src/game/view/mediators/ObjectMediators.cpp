/*
 * Runs the per-tick work of single field objects and their halting while the game is blocked. Most
 * of it is a thin layer that forwards the tick to the object and adds one rule of its own, such as
 * a spell's countdown or a tower's fall. Towers and units are linked by notifications: a tower
 * that starts to move or lands is heard by every unit's mediator, which notes the change in flags
 * that its next tick acts on.
 */
#include "game/view/mediators/ObjectMediators.h"

#include "game/controller/managers/Combat.h"
#include "game/controller/managers/GameFieldManager.h"
#include "game/model/CombatProxies.h"
#include "game/model/UnitsProxy.h"
#include "game/view/debris/IDebris.h"
#include "game/view/particles/GameParticle.h"

namespace game {

namespace {

/// Seconds between two acts of a spell.
constexpr double SPELL_RHYTHM = 1;
/// Seconds that a held unit stays put after a tower has landed.
constexpr double HOLD_AFTER_LANDING = 0.2;

} // namespace

void ParticleMediator::tickTimer(double /*step*/) {
    // Without a target the emitter stays where it was last put.
    GameParticle& particle = object();
    if (!particle.target) return;
    particle.emitterX = particle.target->x;
    particle.emitterY = particle.target->y;
}

void DebrisMediator::tickTimer(double step) {
    if (object().loaded)
        object().onTick(step);
    else
        proxy<DebrisProxy>().removeDebrisFromField(object());
}

void DecorMediator::tickTimer(double step) {
    if (!object().isDead) object().onTick(step);
}

void DecorMediator::block() {
    // The flag is only ever set here, so a second block, which finds the clip already paused, does
    // not lose it.
    if (const auto& clip = object().content; clip && clip->isPlaying()) _wasPlayed = true;
    AnimatedMediator::block();
}

void DecorMediator::unblock() {
    if (std::exchange(_wasPlayed, false)) AnimatedMediator::unblock();
}

void MagicMediator::tickTimer(double step) {
    IMagic& magic = object();
    magic.onTick(step);
    if (!magic.content || magic.isCanUse) return;

    // The countdown stands still while isCanUse is true and goes on once it has been cleared
    // elsewhere. With 0.5 left and steps of 0.25, the second tick allows the spell and sets the
    // next wait to 1.
    magic.delayToUse -= step;
    if (magic.delayToUse <= 0) {
        magic.isCanUse = true;
        magic.delayToUse = SPELL_RHYTHM;
    }
}

void SubUnitMediator::block() {
    object().stopPlayContent();
}

void SubUnitMediator::unblock() {
    object().resumePlayContent();
}

void TowerMediator::tickTimer(double step) {
    ITower& tower = object();
    // A tower already on the move is not sent off again.
    if (!tower.isMoving) {
        if (const auto floor = GameFieldManager::getInstance().getFloorUnderPoint(tower))
            postNotification(TWEENING_TOWER, {.t = shared(&tower), .p = *floor});
    }
    tower.onTick(step);
}

void TowerMediator::block() {
    object().pauseFires(true);
}

void TowerMediator::unblock() {
    object().pauseFires(false);
}

void UnitMediator::interests(Interests& on) {
    AnimatedMediator::interests(on);
    on(TWEENING_TOWER, &UnitMediator::onTowerMoving);
    on(TWEENING_TOWER_FINISH, &UnitMediator::onTowerLanded);
}

void UnitMediator::block() {
    object().stopPlayContent();
}

void UnitMediator::unblock() {
    object().resumePlayContent();
}

void UnitMediator::onTowerMoving() {
    IUnit& unit = object();
    // Bosses, flyers and units without a target walk on while towers shift.
    if (unit.type != Constants::TYPE_GROUND || unit.isBoss || !unit.target) return;
    unit.isCantMove = true;
    unit.stopPlayContent();
}

void UnitMediator::onTowerLanded(const std::shared_ptr<ITower>& tower) {
    IUnit& unit = object();
    if (unit.type == Constants::TYPE_GROUND) {
        _delay = HOLD_AFTER_LANDING;
        unit.target.reset();
    } else if (unit.type == Constants::TYPE_AIR && !unit.isBoss && unit.farTarget) {
        // A flyer gives up its target only for a nearer tower. If its target is 100 away and the
        // new tower 80 from its front, the flag is set and the next tick drops both targets.
        const Point front = combat::frontPoint(unit, combat::signToward(unit, *tower));
        if (combat::distance(front, combat::referencePoint(*tower)) < unit.distToTarget) _isNeedReTarget = true;
    }
}

void UnitMediator::tickTimer(double step) {
    IUnit& unit = object();
    unit.onTick(step);
    if (unit.isDead) return;

    if (std::exchange(_isNeedReTarget, false)) {
        unit.target.reset();
        unit.farTarget.reset();
    }
    // Towers come and go, so the list of those in reach is never trusted for long.
    unit.isTileChanhed = true;
    // A unit that has a target but whose clip stands still is set going again from its attack
    // frame, unless it is frozen.
    if (unit.target && !unit.playContent && !unit.isFrozen()) restartAttack();
    if (unit.isCantMove) countHoldDown(step);

    // Only a unit that blows itself up gets here; the rules remove any other as they strike it.
    if (unit.hp() == 0) proxy<UnitsProxy>().removeUnitFromStage(unit);
}

void UnitMediator::restartAttack() {
    IUnit& unit = object();
    if (unit.content && unit.prepareAtackFrame < unit.content->numFrames())
        unit.content->setCurrentFrame(unit.prepareAtackFrame);
    unit.resumePlayContent();
}

// After a landing sets 0.2, steps of 0.15 leave 0.05 and then -0.1, so the second tick lets the
// unit go.
void UnitMediator::countHoldDown(double step) {
    if (_delay > 0) _delay -= step;
    if (_delay > 0) return;

    IUnit& unit = object();
    unit.isCantMove = false;
    // If it has lost its target meanwhile nothing else restarts its clip, and it would glide off without walking.
    unit.resumePlayContent();
}

} // namespace game
