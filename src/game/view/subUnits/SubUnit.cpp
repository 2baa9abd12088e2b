/*
 * Seats a rider on its carrier and runs its attack off the frames of its own clip. Each tick first
 * copies the carrier's position and state, then either loops the walk frames or, with a target,
 * moves through the attack frames. The state doubles as a latch: a strike sets STATE_ATACK, and
 * the return to the preparing frame clears it for the next one. The archer reuses this cycle but
 * lets its bow decide the moment of the shot.
 */
#include "game/view/subUnits/SubUnit.h"

#include "game/model/GameProxy.h"
#include "game/view/Requests.h"

namespace game {

namespace {

/// Behind and above the middle of a carrier that faces right.
constexpr Point SADDLE{-45, -45};
constexpr double EXTRA_REACH = 0.5;
constexpr Point BOW_POSITION{10, 18};
constexpr Point ARROW_FROM_BOW{10, 5};
constexpr double BOB_HEIGHT = 1.1;

} // namespace

void SubUnit::setUnitVO(const UnitVO* record) {
    _unitVO = record;
    if (!record) return;
    containerId = record->containerId;
    atackRange = record->atackRange();
    sheelId = record->sheelId;
    damage = record->damage;
    prepareAtackFrame = record->prepareAtackFrame;
    atackFrame = record->atackFrame;
    team = record->team;
}

void SubUnit::create() {
    ISubUnit::create();
    shellGroup = Constants::GROUP_ENEMY;
    centrePivot(*this);
    parentUnit = std::dynamic_pointer_cast<IUnit>(bornInElement);
    if (parentUnit) {
        // The link runs both ways; onDestroy() lets go of this end.
        parentUnit->subUnit = shared(this);
        from = parentUnit->from;
    }
    scaleX = from == Constants::FROM_RIGHT ? -1 : 1;
    touchable = false;
}

void SubUnit::onTick(double step) {
    ISubUnit::onTick(step);
    if (!content) return;
    if (parentUnit) {
        // Comes before the frozen check, so a frozen rider still keeps its seat.
        setPosition(parentUnit->position() + pointCorrect);
        strStateParentUnit = parentUnit->state;
    }
    if (_isFrozen) return;

    // With prepareAtackFrame 20 the walk loops over frames 0 to 18. A target stops the jump back
    // to 0, so the clip runs on into the attack. If the target is lost in mid-attack, the attack
    // frames are not cut short.
    if (target)
        fight();
    else if (frameStep == prepareAtackFrame - 2)
        frameStep = 0;
    if (frameStep < prepareAtackFrame - 1) state = Constants::STATE_WALK;
}

void SubUnit::fight() {
    // The very first target skips the rest of the walk; later ones wait until the clip gets there.
    if (_isFirstAtack) {
        _isFirstAtack = false;
        frameStep = prepareAtackFrame - 1;
    }
    if (frameStep == lastFrame()) {
        frameStep = prepareAtackFrame - 1;
        state = Constants::STATE_PREPERE_ATACK;
    }
    isOnRight = target->x >= x;
    scaleX = isOnRight ? 1 : -1;
    if (sheelId == Constants::ATACK_MELEE)
        meleeAtack();
    else
        atack(std::nullopt);
}

void SubUnit::atack(const std::optional<ShotParams>& params) {
    if (!mayStrike()) return;
    // The state changes only when a shell was made, so a refused shot can be tried again while the
    // release moment lasts.
    if (requestShell(
            sheelId,
            {.biElement = shared(this), .target = target, .pr = params, .damage = damage, .group = shellGroup})) {
        state = Constants::STATE_ATACK;
    }
}

void SubUnit::meleeAtack() {
    if (!mayStrike()) return;
    postNotification(
        CREATE_MELEE_ATACK,
        {.biElement = shared(this), .target = target, .damage = damage, .group = shellGroup, .isOnRight = isOnRight});
    state = Constants::STATE_ATACK;
}

void SubUnit::setIsFrozen(bool value) {
    _isFrozen = value;
    // Without content just the flag is kept.
    if (!content) return;
    playContent = !value;
    if (!value) isCantMove = false;
}

void SubUnitArcher::create() {
    SubUnit::create();
    pointCorrect = SADDLE;
    if (parentUnit) {
        // Half the width difference is not taken: the full overhang, in cells, is added to the
        // reach. Widths of 150 and 70 with cells of 80 give 1, so a carrier's range of 1 becomes 1
        // + 1 + 0.5 = 2.5.
        const double overhang = (parentUnit->width() - width()) / proxy<GameProxy>().cellSize;
        atackRange = parentUnit->atackRange + overhang + EXTRA_REACH;
        damage = parentUnit->damage;
        if (from == Constants::FROM_RIGHT) pointCorrect.x = -SADDLE.x;
        // The carrier now stops at a shooter's distance rather than a fighter's.
        parentUnit->atackType = atackType;
    }
    _bow.hold(addClip("AssetRinoBowArcher", BOW_POSITION), {});
}

void SubUnitArcher::onTick(double step) {
    // The base tick may shoot, so that shot leaves from the shell point set on the tick before.
    SubUnit::onTick(step);
    if (!content || isFrozen()) return;
    _bow.follow(*this);
    setShellPoint(_bow.position() + ARROW_FROM_BOW);
    // Bobs the container and not the rider itself, whose position is tied to the seat.
    container->y = strStateParentUnit == Constants::STATE_WALK ? _bob.next(BOB_HEIGHT) : 0;
}

} // namespace game
