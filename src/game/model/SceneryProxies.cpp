/*
 * Lists the objects that stand on the field and puts them into a container: some on a layer,
 * others straight into the field or game container. Much of the work is passed to the list of
 * FieldObjectsProxy, with extra steps for decors, roofs and messages. The tower menu is not listed
 * but held singly, and adding a new one destroys the one before.
 */
#include "game/model/SceneryProxies.h"

#include "game/model/data/Global.h"
#include "game/utils/GameUtils.h"
#include "game/view/decors/IDecor.h"
#include "game/view/fullens/IFullen.h"
#include "game/view/magic/IMagic.h"
#include "game/view/messages/IMessage.h"
#include "game/view/resourceTF/IResourceTF.h"
#include "game/view/roofTower/IRoofTower.h"
#include "game/view/towerMenu/TowerMenu.h"

#include <utility>

namespace game {

void DecorsProxy::addDecorToField(IDecor& decor) {
    // Right above the field and the level's back picture.
    constexpr int GROUND_INDEX = 2;
    list(decor);
    pGameProxy.addObjectToContainer(decor);
    // Needs the parent, so it comes after the add. Each such decor goes in at the same index and
    // pushes the earlier ones up, so the newest lies lowest among them.
    if (!decor.bringToFront && decor.parent()) decor.parent()->setChildIndex(&decor, GROUND_INDEX);
}

void DecorsProxy::removeDecorFromField(IDecor& decor) {
    remove(decor);
}

void DecorsProxy::removeAllDecors() {
    removeAll();
}

void DecorsProxy::setCrowsKilledOnCurrLvl(int num) {
    // Replaces the number of the current level and leaves those of other levels alone.
    _crowsKilledByLevel[pGameProxy.currentLevelId] = num;
}

int DecorsProxy::getCrowsKilledOnCurrLvl() const {
    const auto found = _crowsKilledByLevel.find(pGameProxy.currentLevelId);
    return found == _crowsKilledByLevel.end() ? 0 : found->second;
}

void MagicProxy::addMagicToField(IMagic& magic) {
    placeOnLayer(magic);
}

void MagicProxy::removeMagicFromField(IMagic& magic) {
    remove(magic);
}

void MagicProxy::removeAllMagics() {
    removeAll();
}

void RoofTowerProxy::addRoofTowerToField(IRoofTower& roofTower) {
    constexpr Point UNTIL_LINKED{250, 250};
    placeOnLayer(roofTower);
    roofTower.setPosition(UNTIL_LINKED);
    GameUtils::bringToBack(roofTower);
}

void RoofTowerProxy::removeRoofTowerFromField(IRoofTower& roofTower, bool destroyLink) {
    // Null when the roof is not listed, so a second removal does nothing. Otherwise the reference
    // keeps the roof alive through the calls below.
    const auto roof = unlist(roofTower);
    if (!roof) return;
    if (destroyLink) roof->removeLinkOnRoofInTower();
    roof->destroy();
}

void ResourcesTFsProxy::addResourseTFtoField(IResourceTF& resourceTF) {
    placeIn(*pGameProxy.fieldContainer(), resourceTF);
}

void ResourcesTFsProxy::removeResourceTFfromField(IResourceTF& resourceTF) {
    remove(resourceTF);
}

void ResourcesTFsProxy::removeAllRecourcesTFs() {
    removeAll();
}

void FullenProxy::addFullenToField(IFullen& fullen) {
    placeIn(*pGameProxy.fieldContainer(), fullen);
}

void FullenProxy::removeFullenFromField(IFullen& fullen) {
    remove(fullen);
}

void MessageProxy::addMessageToField(IMessage& message) {
    placeIn(*Global::gameContainer(), message);
}

void MessageProxy::removeMessageFromField(IMessage& message) {
    remove(message);
}

void MessageProxy::destroyViewObject(ViewClass vclass) {
    // Comes before the loop, so that a message that dies in this call is unlisted too.
    GameViewObjectsProxy::destroyViewObject(vclass);
    // Or its mediator would go on ticking a dead message.
    for (const auto& message : objects())
        if (message->isDead) unlist(*message);
}

void TowerMenuProxy::addTowerMenuToField(ITowerMenu& towerMenu) {
    // Must come before the new menu is stored, as it destroys whatever `_current` holds.
    removeTowerMenuFromField();
    _current = shared(&towerMenu);
    // Among the tiles, its own tower would cover the upgrade button.
    proxy<GameProxy>().addObjectToContainer(towerMenu, GameIDs::CONTAINER_EFFECTS);
}

void TowerMenuProxy::removeFromStage(bool immediately) {
    if (!_current) return;
    // Set first, because destroyViewObject() calls destroy() on the menu right away.
    _current->removeImmediately = immediately;
    destroyViewObject(viewClass<TowerMenu>());
}

void TowerMenuProxy::removeTowerMenuFromField() {
    // `_current` is emptied before destroy() runs, so a call back into this proxy finds no menu
    // and cannot destroy it twice.
    if (const auto menu = std::exchange(_current, nullptr)) menu->destroy();
}

void TowerMenuProxy::destroyViewObject(ViewClass vclass) {
    // `_current` stays set after this method; removeTowerMenuFromField() is what clears it.
    if (!_current) return;
    _current->destroy();
    GameViewObjectsProxy::destroyViewObject(vclass);
}

} // namespace game
