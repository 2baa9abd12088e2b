/*
 * Holds what sets certain tower kinds apart from Tower: the animated king, the dragon's return,
 * the limit on mines and the air platforms. Several overrides run Tower's own step and add to it,
 * but TowerDragon::onTick() replaces it, so no cooldown runs there. A lost dragon or a spent mine
 * is reported from outside, through isDragonExists and checkWithShellParams().
 */
#include "game/view/towers/TowerKinds.h"

#include "game/Imports.h"
#include "game/controller/events/GameEvents.h"
#include "game/controller/events/PropsIDs.h"
#include "game/controller/managers/UnitsManager.h"
#include "game/model/Repositories.h"
#include "game/model/data/NotificationsConsts.h"
#include "game/model/vo/TowerVO.h"
#include "game/view/Motion.h"

namespace game {

namespace {

constexpr int KING_HURT_FIRST_FRAME = 6;
constexpr int KING_HURT_LAST_FRAME = 16;
constexpr int KING_HEALED_FIRST_FRAME = 39;
constexpr double RAY_TOWER_OFFSET = -7;

} // namespace

void TowerBase::create() {
    Tower::create();
    towerLevel = Constants::MAX_UPGRADE_LEVEL;
    cantSell = true;
    pHB = {15, -3};
}

void TowerBase::onTick(double step) {
    Tower::onTick(step);
    if (!container) return;
    if (!king) {
        king = addClip("AssetKing");
        engine::juggler().add(*king);
    } else if (king->currentFrame() == KING_HURT_LAST_FRAME || king->currentFrame() == king->numFrames() - 1) {
        // Frame 16 ends the flinch that began at 6, and the last frame ends the cheer that began
        // at 39.
        king->stop();
    }
}

void TowerBase::setHp(double newHp) {
    // Must run before Tower::setHp() overwrites the old health. A sequence under way is not
    // restarted, and equal health starts none.
    if (king && !king->isPlaying() && newHp != _hp) {
        king->setCurrentFrame(newHp < _hp ? KING_HURT_FIRST_FRAME : KING_HEALED_FIRST_FRAME);
        king->play();
    }
    Tower::setHp(newHp);
    dispatchEvent(GameEvents::BASE_TOWER_HP_CHANGED, GameEvents({{PropsIDs::BASE_TOWER_HP, newHp}}));
}

void TowerBase::pauseFires(bool pause) {
    Tower::pauseFires(pause);
    if (!king) return;
    // Only the tick ends the king's sequences, so without it he would run through all of them.
    if (pause)
        engine::juggler().remove(*king);
    else
        engine::juggler().add(*king);
}

void TowerDragon::onTick(double step) {
    if (!isOnTile) return;
    if (!isDragonExists) {
        slaveCd -= step;
        if (slaveCd <= 0) {
            createSlave();
            // Set even when slaveUnitId is empty, so the countdown does not start over.
            isDragonExists = true;
            slaveCd = _towerVO->slaveCd;
        }
    }
    setHealthBar();
}

void TowerDragon::createSlave() {
    if (slaveUnitId.empty()) return;
    const std::string unitId{GameIDs::getCorrectId(slaveUnitId)};
    postNotification(CREATE_UNIT, {.cl = Imports::find(Imports::UNITS, unitId),
                                   .id = unitId,
                                   .unitVo = UnitsRepository::getInstance().getUnitInfoById(unitId),
                                   .from = Constants::HOLD_POSITION,
                                   .biElement = shared(this)});
}

void TowerDragon::onDestroy() {
    UnitsManager::getInstance().removeTowerChild(*this);
    Tower::onDestroy();
}

void TowerMines::shoot(const std::optional<ShotParams>& /*params*/) {
    // Off its tile it throws nothing, so it must count nothing either.
    if (_minesOnField >= targetsCount() || !isLoaded() || !isOnTile) return;
    // Side and count change before Tower::shoot() runs its own checks, so the line above has to
    // repeat them.
    _sideLeft = !_sideLeft;
    ++_minesOnField;
    Tower::shoot(ShotParams{.sideLeft = _sideLeft});
}

void TowerMines::checkWithShellParams() {
    // The count must not fall below 0, or more than targetsCount() mines could lie out.
    if (_minesOnField > 0) --_minesOnField;
}

void TowerRay::create() {
    Tower::create();
    container->x = RAY_TOWER_OFFSET;
}

// rockId is kept as a view, so its text must outlive the platform, as the literals passed by the
// kinds do.
AirPlatform::AirPlatform(std::string_view rockId, Point pivot, Point rocksPosition)
    : rockiD(rockId), _pivot(pivot), _rocksPosition(rocksPosition) {}

void AirPlatform::create() {
    Tower::create();
    rocksMC = addClip(rockiD, _rocksPosition);
    rocksMC->setCurrentFrame(randomIndex(rocksMC->numFrames() - 1));
    playOnClock(*rocksMC);
    // This holds because init(), which clears it in Tower, is empty here.
    isAirPlatform = true;
    pivotX = _pivot.x;
    pivotY = _pivot.y;
}

} // namespace game
