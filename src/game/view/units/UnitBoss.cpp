/*
 * Runs bosses that enter from a random side, fight for a random spell and then turn back. In the
 * shared tick the attack delay and the stay count down, after which the boss leaves, walks on or
 * attacks. State and frameStep tie the steps together: startAtack() jumps frameStep to the attack
 * animation, and loopFrames() parks it just before that animation once it has ended. The kinds of
 * boss differ in the frames they pick and in what they add around the shared tick.
 */
#include "game/view/units/UnitBoss.h"

#include "game/controller/managers/UnitsManager.h"
#include "game/controller/managers/WavesUnitsManager.h"
#include "game/model/UnitsProxy.h"
#include "game/model/data/NotificationsConsts.h"
#include "game/view/media/SoundFX.h"

namespace game {

namespace {

constexpr double SHORTEST_STAY = 4;
constexpr double LONGEST_STAY = 12;

constexpr int CONJURE_FIRST_FRAME = 33;
constexpr int CONJURE_LAST_FRAME = 62;
constexpr int STAMP_FIRST_FRAME = 63;
constexpr int FIRST_STAMP_FRAME = 75;
constexpr int SECOND_STAMP_FRAME = 95;
constexpr double STAMP_POWER = 2;
constexpr double STAMP_TIME = 0.2;

namespace great_dragon {
constexpr Point FAR_WING{45, -80};
constexpr Point NEAR_WING{-25, -110};
constexpr Point SADDLE{65, -80};
constexpr Point HEAD_FROM_TOP_RIGHT{-23, -20};
constexpr double HEAD_SCALE = 0.9;
constexpr double HEAD_TILT = -0.25;
} // namespace great_dragon

} // namespace

void RoamingUnit::create() {
    // This comes before the unit is placed, so it overrides the side of its wave line.
    from = randomIndex(2) == 1 ? Constants::FROM_LEFT : Constants::FROM_RIGHT;
    Unit::create();
    isBoss = true;
    _changePositionDelay = randomBetween(SHORTEST_STAY, LONGEST_STAY);
}

bool RoamingUnit::countDownToTurn(double step) {
    // Walking in costs no time; the stay runs down in the other states. The delay stays below zero
    // after the turn, so the check of hasTurnedBack() is what makes this method answer true just
    // once.
    if (state != Constants::STATE_WALK) _changePositionDelay -= step;
    if (_changePositionDelay > 0 || hasTurnedBack()) return false;
    state = Constants::STATE_CHANGE_POSITION;
    switchSide();
    target.reset();
    return true;
}

void RoamingUnit::switchSide() {
    from = from == Constants::FROM_LEFT ? Constants::FROM_RIGHT : Constants::FROM_LEFT;
}

void UnitBoss::create() {
    RoamingUnit::create();
    endAtackFrame = lastFrame();
}

void UnitBoss::onTick(double step) {
    barsInitialization(step);
    if (!content) return;
    stepFrame();
    _atackDelay -= step;
    hover();
    if (countDownToTurn(step)) {
        // Waiting between attacks leaves playContent false, so without these two lines the boss
        // could leave as a frozen picture.
        frameStep = 0;
        playContent = true;
    }

    if (WavesUnitsManager::getInstance().isWavesFinished) {
        proxy<UnitsProxy>().removeUnitFromStage(*this);
        return;
    }
    if (hasTurnedBack()) {
        // On the way out only the walking frames repeat: with prepareAtackFrame at 20, step 19
        // goes back to 0. The return matters too, as loopFrames() would overwrite the state that
        // marks the boss as turned back.
        if (frameStep >= prepareAtackFrame - 1) frameStep = 0;
        setIsShowBars(false);
        return;
    }

    if (_atackDelay <= 0) {
        state = Constants::STATE_ATACK;
        if (target) {
            playContent = false;
            startAtack();
        }
    }
    loopFrames();
    setHealthBarType();
}

void UnitBoss::loopFrames() {
    // At the end of an attack the clip halts one step before the next one, for example at 32 for
    // an attack that starts at 33, and waits there until _atackDelay runs out.
    if (content->currentFrame() == lastFrame() || content->currentFrame() == endAtackFrame) {
        state = Constants::STATE_PREPERE_ATACK;
        playContent = false;
        frameStep = atackFrameSelected != 0 ? atackFrameSelected - 1 : lastFrame();
    }
    if (!target && frameStep == prepareAtackFrame - 2) frameStep = 0;
    // A boss with a target counts as attacking even on its walking frames, so its stay keeps
    // running down.
    if (frameStep < prepareAtackFrame - 1) state = target ? Constants::STATE_ATACK : Constants::STATE_WALK;
}

void UnitBoss::startAtack() {
    isFirstAtack = false;
    faceTarget();
    atack(std::nullopt);
}

void UnitBoss::atack(const std::optional<ShotParams>& /*params*/) {
    // Without an attack animation the delay is not renewed, so onTick() tries again on its next
    // tick with a target.
    if (atackFrameSelected == 0) return;
    playContent = true;
    frameStep = atackFrameSelected;
    state = Constants::STATE_ATACK;
    _atackDelay = ATACK_DELAY;
}

void WalkingBoss::create() {
    UnitBoss::create();
    content->y += SINK;
}

void UnitBossKnight::create() {
    WalkingBoss::create();
    atackFrameSelected = prepareAtackFrame;
}

UnitBossSummoner::UnitBossSummoner() : WalkingBoss({.barShift = {35, 5}}) {}

void UnitBossSummoner::onTick(double step) {
    WalkingBoss::onTick(step);
    // Tested after the base tick, which moves frameStep. Both stamps lie past frame 62, where
    // conjuring ends.
    if (!content || (frameStep != FIRST_STAMP_FRAME && frameStep != SECOND_STAMP_FRAME)) return;
    postNotification(ADD_JOLTING_ON_FIELD, {.power = STAMP_POWER, .time = STAMP_TIME});
    SoundFX::play(SoundIDS::SOUND_PUT_TOWER_ON_TOWER);
}

void UnitBossSummoner::startAtack() {
    // Each attack plays the animation that the one before it chose.
    WalkingBoss::startAtack();
    const bool anythingFlies = UnitsManager::getInstance().isUnitTypeExistsOnField(Constants::TYPE_AIR);
    // The first call finds atackFrameSelected still 0, so no animation starts and the delay stays
    // spent. The choice made here is then played on the next tick that has a target.
    atackFrameSelected = anythingFlies ? CONJURE_FIRST_FRAME : STAMP_FIRST_FRAME;
    endAtackFrame = anythingFlies ? CONJURE_LAST_FRAME : lastFrame();
}

void UnitBossDragon::create() {
    UnitBoss::create();
    const auto mcWingLeft = addMovingPart("AssetBossDragonWingLeft", great_dragon::FAR_WING);
    // The head hangs from the body's top right corner: on a body 200 wide it sits at (177, -20).
    _mcHead = addMovingPart("AssetBossDragonHead", Point{content->width(), 0} + great_dragon::HEAD_FROM_TOP_RIGHT);
    const auto mcRider = addMovingPart("AssetBossDragonRider", great_dragon::SADDLE);
    const auto mcWingRight = addMovingPart("AssetBossDragonWingRight", great_dragon::NEAR_WING);

    container->setChildIndex(mcWingLeft.get(), 0);
    _mcHead->setScale(great_dragon::HEAD_SCALE);
    _mcHead->rotation = great_dragon::HEAD_TILT;
    mcWingLeft->play();
    mcRider->play();
    mcWingRight->play();
    isNonTargeted = true;
}

void UnitBossDragon::resumePlayContent() {
    UnitBoss::resumePlayContent();
    // The head exists only once create() has run, so an earlier resume passes it by.
    if (_mcHead) _mcHead->play();
}

} // namespace game
