/*
 * Runs the panels around a level. create() registers the tower slots, binds the king's health bar
 * and the counters through setOtherParams(), and sets the sound switches from the saved record.
 * setOtherParams() can be called again to bind the same panels without a new build. A press on a
 * usable slot posts CREATE_TOWER, and the buttons open help, pause the game, or switch and save
 * the volumes. destroy() undoes the registrations before the base form goes.
 */
#include "game/view/forms/FormGame.h"

#include "game/Imports.h"
#include "game/Preloader.h"
#include "game/controller/managers/SaveDataManager.h"
#include "game/controller/managers/TowersManager.h"
#include "game/model/GameProxy.h"
#include "game/model/PanelProxies.h"
#include "game/model/Repositories.h"
#include "game/model/TowersProxy.h"
#include "game/model/data/Global.h"
#include "game/model/data/NotificationsConsts.h"
#include "game/utils/GameUtils.h"
#include "game/utils/LayoutNames.h"
#include "game/view/components/ButtonSwitcher.h"
#include "game/view/components/ComponentHelp.h"
#include "game/view/components/ComponentPopUpPause.h"
#include "game/view/components/MagicMenu.h"
#include "game/view/components/TowerSlot.h"
#include "game/view/healthBars/HealthBar.h"
#include "game/view/media/Music.h"
#include "game/view/media/SoundFX.h"

namespace game {
namespace {

constexpr std::string_view SOUND_SWITCH = "ButtonSwitcher_Sound";
constexpr std::string_view MUSIC_SWITCH = "ButtonSwitcher_Mute";
constexpr std::string_view TOWERS_COUNTER = "tfTowers";

double switchedVolume(bool on) {
    return on ? Music::SWITCHED_ON_VOLUME : 0;
}

} // namespace

FormGame::FormGame() {
    NAME = "AssetFormGame";
    arrSpecialClasses = {viewClass<TowerSlot>(), viewClass<HealthBarKing>(), viewClass<MagicMenu>()};
}

void FormGame::create() {
    Form::create();
    addWebLink("BtnWalk2", Preloader::viewWalk);
    // The slots go into the proxy's list before setOtherParams() has TowersManager update them.
    setUpSlots();
    setOtherParams();
    setUpSwitches();
}

void FormGame::setUpSlots() {
    for (const auto& slot : childrenOf<TowerSlot>()) {
        slot->setTowerId(std::string(LayoutNames::part(slot->name, 1)));
        // The lock is looked up by tower id, so the id read from the name has to be set first.
        slot->setLocked(!proxy<GameProxy>().isTowerSlotAvailable(slot->towerId()));
        proxy<TowersSlotsProxy>().arrTowerSlotsOnField.add(slot);
    }
}

void FormGame::setUpSwitches() {
    const MediaRecord media = SaveDataManager::getInstance().getSavedMediaData();
    // The record holds volumes, not flags: anything but 0 counts as on.
    child<ButtonSwitcher>(SOUND_SWITCH)->setIncluded(media.sound != 0.0);
    child<ButtonSwitcher>(MUSIC_SWITCH)->setIncluded(media.music != 0.0);
}

void FormGame::destroy() {
    if (kingHp) kingHp->destroy();
    kingHp.reset();
    // The proxy's list is shared, so the slots are taken out of it while they can still be found
    // among the form's children.
    for (const auto& slot : childrenOf<TowerSlot>())
        proxy<TowersSlotsProxy>().arrTowerSlotsOnField.remove(slot.get());
    removeCounter(TOWERS_COUNTER);
    removeCounter(Constants::RESOURCE_GOLD);
    Form::destroy();
}

void FormGame::setOtherParams() {
    if (!viewElementVO) return;
    kingHp = child<IHealthBar>("HealthBarKing_healthBar");
    // It hid itself if the king fell in the last attempt.
    kingHp->visible = true;
    postNotification(SET_AMOUNT_MIN_MAX_TF, {.tf = child<TextField>(TOWERS_COUNTER)});
    postNotification(SET_SCORE_PROGRESS, {.resId = Constants::RESOURCE_GOLD, .tf = child<TextField>("tfGold")});
    postNotification(SET_MAIN_TOWER_HEALTH_BAR);
    TowersManager::getInstance().updateTowerSlots();
    proxy<TowersProxy>().setStartTowersAmountOnFieldAndInSlots();
}

void FormGame::updateKingState(double hp) {
    if (!kingHp) return;
    // If the first call brings 200 and the next 150, health stays 200 and only update() sees the
    // 150.
    if (kingHp->health == 0) kingHp->health = hp;
    kingHp->update(hp);
    // Read after update(), so that the head shows the same frame as the refreshed bar.
    child<MovieClip>("kingHead")->setCurrentFrame(kingHp->bar->currentFrame());
}

void FormGame::onClickBegan() {
    // The press may land on a picture inside the slot, so the slot is looked for among its
    // parents; null means that the press was elsewhere.
    const auto* slot = GameUtils::getParentObjectByClass<TowerSlot>(currElementTouch.get());
    if (!slot || slot->disbaled() || slot->isLocked()) return;
    // The picture's pivot is its middle, and that is where the tower starts.
    const Point start = currElementTouch->localToGlobal({currElementTouch->pivotX, currElementTouch->pivotY});
    postNotification(CREATE_TOWER, {.cl = Imports::find(Imports::TOWERS, slot->towerId()),
                                    .id = slot->towerId(),
                                    .sp = start,
                                    .towerVo = TowersRepository::getInstance().getTowerInfoById(slot->towerId())});
}

void FormGame::onButton(std::string_view button) {
    if (button == "Button_Help") {
        postNotification(CREATE_UI_COMPONENT, viewClass<ComponentHelp>());
    } else if (button == "Button_MainMenu") {
        pause();
    } else if (button == SOUND_SWITCH) {
        // The flag is set first, since the volume and saveMedia() are both worked out from it.
        Global::soundOn() = child<ButtonSwitcher>(button)->included();
        SoundFX::setVolume(switchedVolume(Global::soundOn()));
        saveMedia();
    } else if (button == MUSIC_SWITCH) {
        Global::musicOn() = child<ButtonSwitcher>(button)->included();
        Music::setVolume(switchedVolume(Global::musicOn()));
        saveMedia();
    }
}

void FormGame::pause() {
    // Once the base has fallen, the defeat is on its way and must not be dodged.
    if (!TowersManager::getInstance().isBaseTowerExists()) return;
    postNotification(CREATE_UI_COMPONENT, viewClass<ComponentPopUpPause>());
    // Only the playing volume drops; Global::musicOn() and the saved record keep the player's
    // choice.
    if (Global::musicOn()) Music::setVolume(0);
}

void FormGame::saveMedia() {
    // Both volumes are saved together, so with the sound off and the music on this stores 0 and
    // SWITCHED_ON_VOLUME.
    SaveDataManager::getInstance().saveMediaData(switchedVolume(Global::soundOn()), switchedVolume(Global::musicOn()));
}

} // namespace game
