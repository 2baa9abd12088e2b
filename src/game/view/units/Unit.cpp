/*
 * Runs a unit off the frames of its clip. A tick counts down the bar, ice and fire timers, then
 * steers frameStep through the walking or the attack loop, and fight() strikes when the clip
 * stands two frames before atackFrame. `state` keeps it to one strike per pass: striking sets
 * STATE_ATACK, and the end of the loop sets STATE_PREPERE_ATACK again. setUnitVO() must come
 * before create(), which copies sheelId into atackType. Freezing stops the clip, its moving parts
 * and the rider together.
 */
#include "game/view/units/Unit.h"

#include "game/utils/GameUtils.h"
#include "game/view/Requests.h"
#include "game/view/healthBars/HealthBar.h"
#include "game/view/subUnits/ISubUnit.h"

namespace game {

namespace {

constexpr double HOVER_HEIGHT = 2;

double barScaleFor(int healthBarNum) {
    switch (healthBarNum) {
    case 1: return 0.5;
    case 2: return 0.7;
    default: return 1;
    }
}

} // namespace

Unit::Unit(UnitTraits traits) : _barShift(traits.barShift), _iceShift(traits.iceShift) {
    needContent = true;
    arrSoundsAtack = std::move(traits.soundsAtack);
    arrSoundsDie = std::move(traits.soundsDie);
}

void Unit::setUnitVO(const UnitVO* record) {
    _unitVO = record;
    // A null record changes nothing but the pointer.
    if (!record) return;
    containerId = record->containerId;
    _hp = record->hp;
    _armor = record->armor;
    atackRange = record->atackRange();
    moveSpeed = record->moveSpeed;
    prepareAtackFrame = record->prepareAtackFrame;
    healthBarNum = record->healthBarNum;
    atackFrame = record->atackFrame;
    type = record->type;
    sheelId = record->sheelId;
    sheelAdditionallyId = record->sheelAdditionallyId;
    damage = record->damage;
    damageAdditionally = record->damageAdditionally;
    debrisId = record->debrisId;
    afterHitEffectId = record->afterHitEffectId;
    team = record->team;
    subUnitId = record->subUnitId;
    priceData = record->priceData;
}

void Unit::create() {
    IUnit::create();
    _pHB = Point{container->width() / 2, 0} + _barShift;
    shellGroup = Constants::GROUP_ENEMY;
    // Mirroring through scaleX then turns the picture about its middle.
    centrePivot(*this);
    atackType = sheelId;
    touchable = false;
}

void Unit::onTick(double step) {
    // A held unit skips the timers as well, so its ice and fire last longer by the time it is
    // held.
    if (isCantMove) return;
    IUnit::onTick(step);
    barsInitialization(step);
    if (!content) return;
    countSpellTimes(step);

    // A hit can hand a frozen unit a target; it must wait for the thaw.
    if (!_isFrozen) {
        if (!target) {
            // With a prepareAtackFrame of 20 the walk starts over at 18, while the attack loop
            // begins at 19.
            if (frameStep == prepareAtackFrame - 2) frameStep = 0;
        } else if (disableAtack) {
            frameStep = prepareAtackFrame - 1;
        } else {
            fight();
        }
        hover();
    }
    // Back among the walking frames STATE_ATACK is gone, so the unit may strike again.
    if (frameStep < prepareAtackFrame - 1) state = Constants::STATE_WALK;
    setHealthBarType();
}

// The thaw comes on the tick after the time has run out, and once, because it needs `_isFrozen`.
// Clearing isFired lets setFire() hurt the unit again.
void Unit::countSpellTimes(double step) {
    if (_freezeTime > 0)
        _freezeTime -= step;
    else if (_isFrozen)
        setIsFrozen(false);

    if (_fireTime > 0)
        _fireTime -= step;
    else
        isFired = false;
}

void Unit::fight() {
    if (isFirstAtack) {
        isFirstAtack = false;
        // The first target cuts the walk short; later ones wait until the walking frames have
        // played out.
        frameStep = prepareAtackFrame - 1;
    }
    if (content->currentFrame() == lastFrame() - 1) {
        frameStep = prepareAtackFrame - 1;
        state = Constants::STATE_PREPERE_ATACK;
    }
    faceTarget();
    if (sheelId == Constants::ATACK_MELEE)
        meleeAtack();
    else
        atack(std::nullopt);
}

void Unit::faceTarget() {
    isOnRight = target->x >= x;
    scaleX = isOnRight ? 1 : -1;
}

void Unit::atack(const std::optional<ShotParams>& params) {
    if (isAtAtackFrame()) fireOnce(params);
}

void Unit::fireOnce(const std::optional<ShotParams>& params) {
    // The state changes only if the shell was made, so a failed shot may be tried again while the
    // clip stays on this frame.
    if (state != Constants::STATE_ATACK && fire(sheelId, damage, {}, params)) state = Constants::STATE_ATACK;
}

bool Unit::fire(std::string_view shellId, double shellDamage, ViewClass cl, std::optional<ShotParams> params) {
    return requestShell(shellId, {.cl = cl,
                                  .biElement = shared(this),
                                  .target = target,
                                  .pr = std::move(params),
                                  .damage = shellDamage,
                                  .group = shellGroup});
}

void Unit::meleeAtack() {
    // Several ticks can fall on the same frame; the state keeps them from striking twice.
    if (!isAtAtackFrame() || state == Constants::STATE_ATACK) return;
    postNotification(CREATE_MELEE_ATACK, {.biElement = shared(this),
                                          .target = target,
                                          .damage = damage,
                                          .group = shellGroup,
                                          .isOnRight = isOnRight,
                                          .soundIds = arrSoundsAtack});
    state = Constants::STATE_ATACK;
}

void Unit::hover() {
    if (type == Constants::TYPE_AIR && container) container->y = _hover.next(HOVER_HEIGHT);
}

void Unit::setHp(double value) {
    // Compared before the new value is stored; healing does not bring the bar up.
    if (value < _hp) setIsShowBars(true);
    _hp = value;
    if (_healthBar) _healthBar->update(value);
}

void Unit::setArmor(double value) {
    if (value < _armor) setIsShowBars(true);
    _armor = value;
}

void Unit::setIsShowBars(bool show) {
    _isShowBars = show;
    // A new loss starts the time over. With showHealthBarTime at 0 no countdown starts, and the
    // bar stays up until it is hidden by a call.
    if (show) _hpTime = showHealthBarTime;
    if (_healthBar) _healthBar->visible = show;
}

void Unit::barsInitialization(double step) {
    if (!(_hpTime > 0)) return;
    _hpTime -= step;
    if (_hpTime > 0) return;
    setIsShowBars(false);
    isFired = false;
}

void Unit::setHealthBar(std::shared_ptr<IHealthBar> bar) {
    _healthBar = std::move(bar);
    if (_healthBar) _healthBar->setPosition(_pHB);
}

void Unit::setHealthBarType() {
    if (_healthBar) return;
    auto* bar = GameUtils::getObjectInContainer<HealthBarUnit>(container.get());
    if (!bar) return;
    setHealthBar(shared(bar));
    bar->health = _hp;
    centrePivot(*bar);
    // Mirrored with the unit once more, it empties towards the left of the screen either way.
    bar->scaleX = scaleX * barScaleFor(healthBarNum);
    bar->scaleY = barScaleFor(healthBarNum);
    bar->x -= bar->width() / 2;
}

void Unit::freeze(double time) {
    _freezeTime = time;
    if (time > 0) setIsFrozen(true);
    // Dropped even for a time of 0, which freezes nothing.
    target.reset();
    // With x at 100 and a shift of 5 the ice is at 105 for a unit from the left, at 95 for others.
    pMagicEffectPosition = {from == Constants::FROM_LEFT ? x + _iceShift.x : x - _iceShift.x, y + _iceShift.y};
}

void Unit::setIsFrozen(bool value) {
    // Must be stored first: resumePlayContent() does nothing while it is true.
    _isFrozen = value;
    if (!content) return;
    if (value) {
        stopPlayContent();
    } else {
        isCantMove = false;
        resumePlayContent();
    }
    if (const auto rider = subUnit.lock()) rider->setIsFrozen(value);
}

void Unit::setFire(double fireDamage, double time) {
    _fireTime = time;
    // A unit already burning takes no more damage, though its time starts over: 100 health and a
    // fireDamage of 10 leave 90 after two calls.
    if (!isFired) setHp(_hp - fireDamage);
    if (time > 0) isFired = true;
}

std::shared_ptr<MovieClip> Unit::addMovingPart(std::string_view clipName, Point at) {
    auto part = addClip(clipName, at);
    engine::juggler().add(*part);
    _movingParts.push_back(part);
    return part;
}

void Unit::stopPlayContent() {
    playContent = false;
    for (const auto& part : _movingParts)
        engine::juggler().remove(*part);
}

void Unit::resumePlayContent() {
    if (_isFrozen) return;
    playContent = true;
    for (const auto& part : _movingParts)
        engine::juggler().add(*part);
}

void Unit::onDestroy() {
    if (isOutOfStage) {
        arrSoundsDie.clear();
    } else {
        createExplosion();
        createDebris();
        createResources();
    }

    if (_healthBar) _healthBar->destroy();
    _healthBar.reset();
    _movingParts.clear();
    subUnit.reset();
}

void Unit::createExplosion() {
    if (_unitVO) requestExplosion(_unitVO->deadExplosionId, {.p = position(), .group = shellGroup});
}

void Unit::createDebris() {
    // A unit with isKilledByTower set leaves no debris, while its explosion and reward still come.
    if (!isKilledByTower) requestDebris(debrisId, afterDeadEffectPoint());
}

void Unit::createResources() {
    if (const int reward = toInt(priceData.value); reward != 0) {
        postNotification(CHANGE_RESOURCE_IN_PANEL, {.id = priceData.id, .count = reward, .add = true, .p = position()});
    }
}

} // namespace game
