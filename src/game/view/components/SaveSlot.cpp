/*
 * Shows a stored game or the offer of a new one, and starts or deletes it. showSave() draws the
 * slot from the store and runs again after a deletion, so the slot need not be rebuilt. A touch
 * makes this slot the current one, while deletion first passes through a confirming pop-up.
 */
#include "game/view/components/SaveSlot.h"

#include "engine/text/TextField.h"
#include "game/controller/managers/SaveDataManager.h"
#include "game/model/GameProxy.h"
#include "game/model/data/Global.h"
#include "game/model/data/NotificationsConsts.h"
#include "game/view/components/ComponentPopUp.h"
#include "game/view/media/SoundFX.h"

namespace game {

SaveSlot::SaveSlot() {
    NAME = "AssetSaveSlot";
    animated = true;
    useHandCursor = true;
}

void SaveSlot::create() {
    UIComponent::create();
    // The texts let touches through, because onClickBegan() accepts only a touch on the
    // background.
    for (const auto& text : childrenOf<TextField>())
        text->touchable = false;
    showSave();
}

void SaveSlot::showSave() {
    // Only a pick chooses the slot in play, so this must not make the store the current one.
    const auto save = SaveDataManager::getInstance().peekGameSavedData(SaveDataManager::storeName(id));
    // A save whose maxLevel is absent or 0 looks like an empty slot. Past the early return
    // maxLevel is therefore set, and it can be read without a check.
    const bool isInUse = save && save->maxLevel.value_or(0) != 0;
    for (const char* element : {"Button_Close", "tfProgress", "tfGold", "tfScore", "tfDate"})
        child(element)->visible = isInUse;
    child("tfNewGame")->visible = !isInUse;
    // Set before the early return, so that a deleted save does not leave its old gold for the next
    // start.
    _currentGold = save ? save->gold.value_or(0) : 0;
    if (!isInUse) return;

    write("tfProgress",
          "Progress : " + std::to_string(save->lastCompletedLvl.value_or(0)) + " / " + std::to_string(*save->maxLevel));
    if (save->gold) write("tfGold", "Gold : " + std::to_string(*save->gold));
    write("tfScore", "Score : " + std::to_string(save->score.value_or(0)));
    if (save->date) write("tfDate", "Date : " + *save->date);
}

void SaveSlot::onClickBegan() {
    if (currElementTouch->name != "smallBgSaveSlot" || !acceptsPresses()) return;
    postNotification(REMOVE_SAVE_SLOTS, false);
    proxy<GameProxy>().resetGameData();
    auto& saves = SaveDataManager::getInstance();
    // isSaveDataExists() takes no id, so the current slot has to be chosen before it is asked.
    saves.currentGameSaveId = SaveDataManager::storeName(id);
    postNotification(PREINITIALIZATION, {.id = id, .isLoaded = saves.isSaveDataExists(), .gold = _currentGold});
    SoundFX::play(SoundIDS::SOUND_CLICK);
}

void SaveSlot::onButton(std::string_view button) {
    if (button != "Button_Close") return;
    const ConfirmParams question{.text = "Do you really want to delete your progress?",
                                 .func = engine::guarded(this, [this] { deleteSave(); })};
    postNotification(CREATE_UI_COMPONENT, ComponentRequest{.cl = viewClass<ComponentPopUp>(),
                                                           .id = "Button_Close",
                                                           .p = Global::appResolution * 0.5,
                                                           .params = question});
}

void SaveSlot::deleteSave() {
    auto& game = proxy<GameProxy>();
    game.resetGameData();
    game.forgetResults();
    SaveDataManager::getInstance().clearSavedData(id);
    // Redrawn last, so that it reads the store after the clearing.
    showSave();
}

} // namespace game
