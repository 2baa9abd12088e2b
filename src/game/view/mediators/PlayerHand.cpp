#include "game/view/mediators/PlayerHand.h"

#include "engine/Engine.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "game/controller/managers/Combat.h"
#include "game/controller/managers/GameFieldManager.h"
#include "game/model/GameProxy.h"
#include "game/model/SceneryProxies.h"
#include "game/model/data/Global.h"
#include "game/model/data/NotificationsConsts.h"
#include "game/utils/GameUtils.h"
#include "game/view/components/TimerSectors.h"
#include "game/view/decors/IDecor.h"
#include "game/view/magic/IMagic.h"
#include "game/view/media/SoundFX.h"
#include "game/view/mediators/TowersMediator.h"

#include <utility>

namespace game {

using engine::Touch;
using engine::TouchPhase;

namespace {

/// Seconds between the release of a tower and its drop.
constexpr double RELEASE_DELAY = 0.1;
/// A spell let go nearer than this to where it was taken is put back.
constexpr double CAST_DISTANCE = 150;
/// Lines a spell's icon up with the finger once the ring has grown around it.
constexpr Point RING_NUDGE{12, 6};

Point touchPoint(const Touch& touch) {
    return touch.getLocation(*Global::gameContainer());
}

double cellSize() {
    return proxy<GameProxy>().cellSize;
}

/// Ends a tower or a spell fresh from the panels as if it had never been taken.
void discard(IViewElement& element) {
    if (auto* magic = dynamic_cast<IMagic*>(&element)) {
        if (magic->sectorsTimer) magic->sectorsTimer->cleanTimer();
        proxy<MagicProxy>().removeMagicFromField(*magic);
    } else if (auto* tower = dynamic_cast<ITower*>(&element); tower && !tower->isDead) {
        TowersMediator::discardTower(*tower);
    }
}

} // namespace

void PlayerHand::setListening(bool on) {
    // Only the stage still hears a finger whose target has been destroyed under it.
    auto& stage = engine::Engine::getInstance().stage();
    if (on)
        stage.addEventListener(engine::TOUCH, this, &PlayerHand::onTouch);
    else
        stage.removeEventListener(engine::TOUCH, this, &PlayerHand::onTouch);
}

void PlayerHand::setCeiling(std::shared_ptr<DisplayObject> ceiling) {
    if (_tilesCeil) _tilesCeil->removeFromParent(true);
    _tilesCeil = std::move(ceiling);
    showCeiling(false);
}

void PlayerHand::showCeiling(bool visible) const {
    if (_tilesCeil) _tilesCeil->visible = visible;
}

void PlayerHand::reset() {
    _takedViewElement.reset();
    _touchedTower.reset();
    _grabOffset.reset();
    _isAiming = false;
    _isReleased = false;
    showCeiling(false);
}

void PlayerHand::take(const std::shared_ptr<IViewElement>& element) {
    if (isEmpty())
        _takedViewElement = element;
    else
        discard(*element);
}

void PlayerHand::onTouch(const engine::TouchEvent& event) {
    const Touch* touch = event.singleTouch();
    if (!touch || _isReleased) return;

    if (_takedViewElement) {
        if (touch->phase == TouchPhase::ended)
            releaseTaken();
        else if (auto* tower = combat::as<ITower>(_takedViewElement))
            carry(*tower, *touch);
        else if (auto* magic = combat::as<IMagic>(_takedViewElement))
            carry(*magic, *touch);
    } else if (_touchedTower) {
        if (touch->phase == TouchPhase::moved) dragLifted(*touch);
        if (touch->phase == TouchPhase::ended) releaseLifted();
    } else if (touch->phase == TouchPhase::began) {
        press(*touch);
    }
}

// Towers and spells from the panels

void PlayerHand::carry(ITower& tower, const Touch& touch) {
    if (!GameFieldManager::getInstance().isAllTowersOnTiles(&tower)) return;

    tower.setPosition(touchPoint(touch) - tower.size() * 0.5);
    if (!std::exchange(tower.inHand, true)) {
        showCeiling(true);
        SoundFX::play(SoundIDS::SOUND_TAKE_TOWER);
    }
    GameUtils::bringToFront(tower);
    postNotification(HIDE_ROOFS);
}

void PlayerHand::carry(IMagic& magic, const Touch& touch) {
    // The first touch always places it: the length of the throw is measured from there.
    if (_isAiming && !GameFieldManager::getInstance().isAllTowersOnTiles(nullptr)) return;

    // A spell is carried on a layer of the field.
    magic.setPosition(touchPoint(touch) - magic.size() * 0.5 + proxy<GameProxy>().pOffsetC);
    if (std::exchange(_isAiming, true)) return;

    magic.createRadiusCircle(magic.range * cellSize());
    magic.setPosition(magic.position() - magic.iconMc->size() * 0.5 - RING_NUDGE);
    magic.pStart = magic.position();
}

void PlayerHand::releaseTaken() {
    const auto element = _takedViewElement;
    const bool wasAiming = _isAiming;
    reset();

    if (auto* tower = combat::as<ITower>(element)) {
        // The layer lies half a cell to the left of the game container.
        proxy<GameProxy>().addObjectToContainer(*tower);
        tower->x += tower->width() / 2;
        tower->isOutOfDist = false;
        waitForDrop(*tower);
    } else if (auto* magic = combat::as<IMagic>(element)) {
        if (wasAiming && combat::distance(magic->pStart, magic->position()) >= CAST_DISTANCE)
            cast(*magic);
        else
            discard(*magic);
    } else if (auto* unit = combat::as<IUnit>(element)) {
        postNotification(REMOVE_UNIT_FROM_STAGE, shared(unit));
    }
}

void PlayerHand::cast(IMagic& magic) {
    if (magic.sectorsTimer) magic.sectorsTimer->inProgress = true;
    proxy<GameProxy>().addObjectToContainer(magic);
    magic.setPosition(combat::referencePoint(magic) - Point{cellSize() / 2, 0});
    magic.playAnimation();
}

// Towers on the field

void PlayerHand::press(const Touch& touch) {
    auto* element = GameUtils::getParentObjectByClass<IViewElement>(touch.target.get());
    if (auto* tower = dynamic_cast<ITower*>(element)) lift(*tower);
    if (auto* decor = dynamic_cast<IDecor*>(element)) decor->setIsCliked(true);
}

void PlayerHand::lift(ITower& tower) {
    auto& field = GameFieldManager::getInstance();
    // Caught on its way back, to the field or to the panel, a tower would have no place to return to.
    if (tower.cantSell || !tower.isOnTile || !field.isAllTowersOnTiles(&tower)) return;

    const bool isFalling = !field.isTowerAtRest(tower);
    _touchedTower = shared(&tower);
    tower.startPos = tower.position();
    tower.isOutOfDist = false;
    tower.inHand = true;
    tower.isOnTile = false;
    tower.movedFromTile = true;
    showCeiling(true);
    if (!isFalling) return;

    // Caught in mid-air, it gives up its tile at once: the tower above may already be dropping into it.
    Tweener::removeTweens(tower);
    tower.isMoving = false;
    tower.isNeedForDropEffect = false;
    field.updateField();
}

void PlayerHand::dragLifted(const Touch& touch) {
    ITower& tower = *_touchedTower;
    const Point fieldPoint = touch.getLocation(*proxy<GameProxy>().fieldContainer());
    if (!_grabOffset) _grabOffset = touchPoint(touch) - tower.localToGlobal({});

    tower.arrTilesToSearch.clear();
    tower.setPosition(fieldPoint - *_grabOffset);
    postNotification(HIDE_ROOFS);

    // Eased out of its place, a tower gives up its tile and those above it fall. Snatched away, it keeps the tile.
    if (!tower.isOutOfDist) {
        Global::distFromStart() = combat::distance(tower.startPos, fieldPoint - tower.size() * 0.5);
        tower.isOutOfDist = Global::distFromStart() > cellSize();
    }
    if (!tower.isOutOfDist) GameFieldManager::getInstance().updateField();
    GameUtils::bringToFront(tower);
}

void PlayerHand::releaseLifted() {
    showCeiling(false);
    waitForDrop(*_touchedTower);
}

// The drop

void PlayerHand::waitForDrop(ITower& tower) {
    _touchedTower = shared(&tower);
    _isReleased = true;
    tower.returnDelay = RELEASE_DELAY;
}

void PlayerHand::tick(double step) {
    if (!_isReleased) return;

    const auto tower = _touchedTower;
    auto& field = GameFieldManager::getInstance();
    tower->returnDelay -= step;
    if (tower->returnDelay > 0 || !field.prepareDrop(*tower)) return;

    reset();
    tower->returnDelay = 0;
    tower->inHand = false;
    field.trySetTowerOnTile(*tower);
}

// Drags that end without a release

void PlayerHand::cutDragShort() {
    if (isEmpty() || _isReleased) return;

    const auto taken = _takedViewElement;
    const auto lifted = _touchedTower;
    reset();
    if (taken) discard(*taken);
    if (lifted) {
        lifted->inHand = false;
        lifted->setArrTiles({});
        proxy<GameProxy>().returnTowerInPanel(*lifted);
    }
    postNotification(SHOW_ROOFS);
}

void PlayerHand::forget(const std::shared_ptr<ITower>& tower) {
    if (!tower || tower != _touchedTower) return;
    reset();
    postNotification(SHOW_ROOFS);
}

void PlayerHand::clear() {
    if (_takedViewElement) discard(*_takedViewElement);
    if (_touchedTower) discard(*_touchedTower);
    reset();
    setListening(false);
    setCeiling(nullptr);
}

} // namespace game
