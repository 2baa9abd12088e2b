/*
 * Drives a tank that rolls until it has a target and then fires a cannon and a rocket on separate
 * delays. Both delays run only while there is a target, as does the count towards turning back.
 * The cannon's shot is tied to a frame of its clip, the rocket's to its timer alone.
 */
#include "game/view/units/UnitBossOrkTank.h"

#include "game/view/shells/ShellBalistic.h"

namespace game {

namespace {

constexpr double WHEEL_SPEED = 0.1;
constexpr int CANNON_SHOT_FRAME = 2;
constexpr Point CANNON{74, 35};
constexpr Point MUZZLE_FROM_CANNON{37, 24};
constexpr Point BIG_AXLE{47, 140};
constexpr Point SMALL_AXLE{100, 143};
constexpr Point ROCKET_RACK{23, 96};

} // namespace

UnitBossOrkTank::UnitBossOrkTank() : RoamingUnit({.barShift = {5, -5}}) {}

void UnitBossOrkTank::create() {
    RoamingUnit::create();
    _cannon = addMovingPart("BossTankCannon", CANNON);
    container->setChildIndex(_cannon.get(), 0);
    _whellBig = addClip("BossTankWheelBig", BIG_AXLE);
    _whellSmall = addClip("BossTankWheelSmall", SMALL_AXLE);
    // The wheels are rotated in onTick(), and would swing around a corner if their pivots were not
    // in the middle.
    centrePivot(*_whellBig);
    centrePivot(*_whellSmall);
    _rocket = addClip("BossTankRocket", ROCKET_RACK);
    _rocket->rotation = -engine::PI / 2;
}

void UnitBossOrkTank::onTick(double step) {
    if (isCantMove) return;
    barsInitialization(step);
    if (!content) return;

    if (target) {
        _cannonDelay -= step;
        if (countDownToTurn(step)) _cannon->stop();
        // Turning back drops the target, so later ticks roll the wheels. Should it gain a target
        // again, this return keeps it from firing.
        if (hasTurnedBack()) {
            setIsShowBars(false);
            return;
        }
        atackCannon();
        atackRocket(step);
        faceTarget();
    } else {
        _whellBig->rotation += WHEEL_SPEED;
        _whellSmall->rotation += WHEEL_SPEED;
    }
    // With a target or without, or a cannon whose target fell mid-shot would recoil for ever.
    if (_cannon->currentFrame() == _cannon->numFrames() - 1) _cannon->stop();
    setShellPoint(_cannon->position() + MUZZLE_FROM_CANNON);
    setHealthBarType();
}

void UnitBossOrkTank::atackCannon() {
    // The first shot does not wait for the delay. isFirstAtack stays set until the shot has left,
    // so the clip can reach its shot frame over several ticks.
    if (_cannonDelay > 0 && !isFirstAtack) return;
    _cannon->play();
    if (_cannon->currentFrame() != CANNON_SHOT_FRAME) return;
    if (fire(sheelId, damage)) state = Constants::STATE_ATACK;
    _cannonDelay = CD_CANNON;
    isFirstAtack = false;
}

void UnitBossOrkTank::atackRocket(double step) {
    _rocketDelay -= step;
    // The rack looks empty for the first half of the reload: hidden at 3, the rocket shows again
    // at 1.5 and flies at 0.
    if (_rocketDelay <= CD_ROCKET / 2) _rocket->visible = true;
    if (_rocketDelay > 0) return;
    fire(sheelAdditionallyId, damageAdditionally, viewClass<ShellRocket>(),
         ShotParams{.particleId = Constants::PARTICLE_ROCKET});
    _rocket->visible = false;
    _rocketDelay = CD_ROCKET;
}

} // namespace game
