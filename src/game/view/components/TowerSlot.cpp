/*
 * Joins a tower's picture, its count and a lock in one slot. create() has to run before the
 * setters, which use the text and the lock that it stores.
 */
#include "game/view/components/TowerSlot.h"

#include "game/controller/managers/ScreensManager.h"

#include <utility>

namespace game {
namespace {

constexpr Point SLOT_PICTURE_CENTER{50, 98};
constexpr Point SLOT_LOCK_POSITION{4, 54};
constexpr double SLOT_PICTURE_SCALE = 0.7;

} // namespace

TowerSlot::TowerSlot() {
    NAME = "AssetTowerSlot";
    forceAdd = true;
    setCenter = false;
}

void TowerSlot::create() {
    UIComponent::create();
    _tf = child<TextField>("tf");
    _lock = addLock(SLOT_LOCK_POSITION);
    _lock->visible = false;
}

void TowerSlot::setTowerId(std::string towerId) {
    _towerId = std::move(towerId);
    // A slot can be given another tower, so the former picture is taken off first.
    if (_picture) _picture->removeFromParent(true);
    _picture = ScreensManager::getInstance().getGameElementImageByName(_towerId);
    _picture->name = _towerId;
    _picture->pivotX = _picture->width() / 2;
    _picture->pivotY = _picture->height() / 2;
    _picture->setScale(SLOT_PICTURE_SCALE);
    _picture->setPosition(SLOT_PICTURE_CENTER);
    _picture->useHandCursor = true;
    viewElementVO->contElems->addChild(_picture);
    _tf->touchable = false;
}

void TowerSlot::setLocked(bool locked) {
    _isLocked = locked;
    _lock->visible = locked;
    _tf->visible = !locked;
    // A picture that setTowerId() adds later comes in visible, so set the tower before the lock.
    if (_picture) _picture->visible = !locked;
}

void TowerSlot::setDisbaled(bool disbaled) {
    _disbaled = disbaled;
    // A locked slot is not greyed. setLocked() does not redo this choice, so call it before this
    // method.
    setGreyed(*this, disbaled && !_isLocked);
}

} // namespace game
