/*
 * Turns bus notifications about towers into changes to the tower list, the field and the screen. A
 * tower comes in from the panel or as a start tower, is moved by tweens whose completion callbacks
 * settle it, and goes out through removeTower, or through discardTower if it flies back without
 * having left a tile. The gameplay tick retries a returned tower that is waiting, runs combat and
 * counts down to the defeat, which the removal of the base sets going.
 */
#include "game/view/mediators/TowersMediator.h"

#include "engine/display/Sprite.h"
#include "game/controller/managers/Combat.h"
#include "game/controller/managers/GameFieldManager.h"
#include "game/controller/managers/ResourcesManager.h"
#include "game/controller/managers/TowersManager.h"
#include "game/controller/managers/UnitsManager.h"
#include "game/model/GameProxy.h"
#include "game/model/TowersProxy.h"
#include "game/model/data/Global.h"
#include "game/view/components/ComponentPopUpFail.h"
#include "game/view/media/SoundFX.h"
#include "game/view/mediators/ObjectMediators.h"

#include <utility>

namespace game {

namespace {

constexpr double ONE_TILE_SECONDS = 0.075;
constexpr double RETURN_FLIGHT_SECONDS = 0.15;

void giveStartRoofs() {
    for (const auto& tower : proxy<TowersProxy>().arrTowersOnField)
        GameFieldManager::getInstance().checkAvailabaleTileForNewTower(*tower);
}

} // namespace

void TowersMediator::interests(Interests& on) {
    on(CREATE_GAME, &TowersMediator::resetDefeat);
    on(CLEAR_GAME, &TowersMediator::clearGame);
    on(ADD_TOWER_TO_STAGE, addPanelTower);
    on(REMOVE_TOWER_FROM_STAGE, &TowersMediator::removeTower);
    on(ADD_START_TOWERS, addStartTower);
    on(RETURN_TOWER_TO_PANEL, &TowersMediator::returnTower);
    on(HIT_TOWER, hitTower);
    on(TWEENING_TOWER, tweenTower);
    // Only stored here; tweeningTowers moves them later. A newer list replaces one that has not
    // been used yet.
    on(TWEENING_TOWERS_DELAY, [this](const TweeningTowersDelay& body) { _vtowers = body.vtowers; });
    on(CREATE_ROOFTOWERS_START, giveStartRoofs);
    listenToTick(on);
}

void TowersMediator::tickTimer(double step) {
    // Retried on each gameplay tick, because the flight back may end while the field is still
    // moving.
    setReturnedTowerBack();
    if (!proxy<TowersProxy>().arrTowersOnField.empty()) TowersManager::getInstance().checkDistanceAndShot();
    if (_gameFinished) countDownToDefeat(step);
}

void TowersMediator::clearGame() {
    // Dropped without being placed, so that it cannot be set back on the next field.
    _returnedTower.reset();
    // The base can fall while the screen fades, and the tick goes on over the map.
    resetDefeat();
}

// Defeat

void TowersMediator::resetDefeat() {
    _gameFinished = false;
    _delayFinish = proxy<GameProxy>().delayFinish;
}

void TowersMediator::countDownToDefeat(double step) {
    // With a delay of 2 and steps of 0.5, the fourth tick reaches 0 and asks for the pop-up.
    _delayFinish -= step;
    if (_delayFinish > 0) return;

    // Clears the flag before posting, so one fall of the base asks for one pop-up.
    resetDefeat();
    postNotification(CREATE_UI_COMPONENT,
                     ComponentRequest{.cl = viewClass<ComponentPopUpFail>(), .callComponent = "MagicMenu"});
    _firstDefeat.award();
}

// Coming and going

void TowersMediator::addPanelTower(const AddTower& body) {
    ITower& tower = *body.t;
    if (!body.d.id.empty()) tower.id = body.d.id;
    tower.setTowerVO(body.d.towerVo);
    tower.setPosition(tower.startPos);
    registerMediator<TowerMediator>(body.t);
    // Without a game screen the tower stays registered, but is neither shown nor dragged.
    if (!formGame()) return;

    Global::gameContainer()->addChild(body.t);
    postNotification(START_DRAG_VIEW_ELEMENT, body.t);
}

void TowersMediator::addStartTower(const AddStartTower& body) {
    ITower& tower = *body.t;
    // Turns a level counted from one into one counted from zero, with 0 read as 1: both 0 and 1
    // give 0, and 3 gives 2.
    tower.towerLevel = (body.d.upLvl == 0 ? 1 : body.d.upLvl) - 1;
    tower.setTowerVO(body.d.towerVo);
    tower.isStartTower = true;
    if (!body.d.id.empty()) tower.id = body.d.id;
    registerMediator<TowerMediator>(body.t);
    if (!formGame()) return;

    auto& baseTower = proxy<TowersProxy>().baseTower;
    // The first base found is kept, and it is recorded before the tower is announced to the field.
    if (!baseTower && TowersManager::isTowerIsBaseByTower(tower)) baseTower = body.t;
    postNotification(ADD_TOWER_ON_FIELD, {.tower = body.t, .tile = body.d.tile, .add = true});
}

void TowersMediator::discardTower(ITower& tower) {
    // The parameter owns nothing, so this keeps the tower alive until destroy has returned.
    const auto held = shared(&tower);
    MediatorsRegistry::getInstance().removeMediatorRegistarion(tower);
    // Only a tower that ends with no health left explodes.
    tower.setHp(1);
    tower.destroy();
}

void TowersMediator::hitTower(const HitTower& body) {
    // Health may drop below zero: 5 less a hit of 8 leaves -3, which also removes the tower.
    body.t->setHp(body.t->hp() - body.d);
    if (body.t->hp() <= 0) postNotification(REMOVE_TOWER_FROM_STAGE, body.t);
}

void TowersMediator::removeTower(const std::shared_ptr<ITower>& tower) {
    if (!tower || tower->isDead) return;
    auto& field = GameFieldManager::getInstance();
    auto& towers = TowersManager::getInstance();

    GameFieldManager::createRoofUnderDestroyedTower(*tower);
    ResourcesManager::sellTower(tower->id);
    UnitsManager::getInstance().checkUnitTarget(*tower);
    // Checked before the tower leaves the array below. Only a base standing on the field starts
    // the countdown, which tickTimer then runs.
    if (towers.isTowerExistsOnField(*tower) && TowersManager::isTowerIsBaseByTower(*tower)) _gameFinished = true;
    if (_returnedTower == tower) _returnedTower.reset();

    proxy<TowersProxy>().removeTowerFromArray(*tower);
    MediatorsRegistry::getInstance().removeMediatorRegistarion(*tower);
    field.removeRoof(*tower);
    // This also ends whatever move or flight it was in.
    tower->destroy();

    // The field is brought up to date after the tower has gone, and roofs are set last.
    field.updateField();
    towers.updateTowerSlots();
    field.checkAndSetRoofs();
}

// Moves

void TowersMediator::tweenTower(const TweeningTower& body) {
    if (!body.t) return;
    ITower& tower = *body.t;
    if (!tower.isStartTower && GameFieldManager::getInstance().isTowerCanMakeDropEffect(tower))
        tower.isNeedForDropEffect = true;

    tower.isMoving = true;
    // The callback holds a plain reference, and relies on destroy ending the tween along with the
    // tower.
    Tweener::addTween(tower, {{Prop::x, body.p.x}, {Prop::y, body.p.y}},
                      {.time = ONE_TILE_SECONDS, .onComplete = [&tower] { onTowerMoved(tower); }});
}

void TowersMediator::onTowerMoved(ITower& tower) {
    // Reading the flag also clears it, so one move makes at most one drop explosion.
    if (std::exchange(tower.isNeedForDropEffect, false)) {
        TowersManager::makeDropExplosion(tower);
        SoundFX::play(SoundIDS::SOUND_PUT_TOWER_ON_TOWER);
    }
    tower.isMoving = false;
    tower.positionCorrecting = false;
    tower.isStartTower = false;
    postNotification(TWEENING_TOWER_FINISH, shared(&tower));

    // At once, even while others still move: they decide their next fall by the tile that this one holds.
    GameFieldManager::getInstance().updateAfterTweenedCorrectPosition(tower);
}

void TowersMediator::tweeningTowers() {
    auto& field = GameFieldManager::getInstance();
    // The list is emptied as it is taken, so a second call moves nothing. A tower for which the
    // field gives no point stays where it is.
    for (const auto& tower : std::exchange(_vtowers, {}))
        if (const auto point = field.getTilePointOverTower(*tower)) tweenTower({.t = tower, .p = *point});
    field.updateField();
}

void TowersMediator::returnTower(const std::shared_ptr<ITower>& tower) {
    // Runs when the flight ends. A tower lifted from a tile waits for its place on the field; one
    // that came straight from the panel is discarded.
    const auto land = [this, &flyer = *tower] {
        if (!flyer.movedFromTile) return discardTower(flyer);
        _returnedTower = shared(&flyer);
        setReturnedTowerBack();
    };
    Tweener::addTween(*tower, {{Prop::x, tower->startPos.x}, {Prop::y, tower->startPos.y}},
                      {.time = RETURN_FLIGHT_SECONDS, .onComplete = land});
}

void TowersMediator::setReturnedTowerBack() {
    auto& field = GameFieldManager::getInstance();
    // While the field is in motion the tower stays held for a later tick. It is released before
    // the call, so it is set back once.
    if (_returnedTower && field.isFieldAtRest()) field.setTowerBack(*std::exchange(_returnedTower, nullptr));
}

} // namespace game
