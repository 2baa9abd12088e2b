/*
 * Gives the pop-ups of a level their common flags and the requests that leave or restart it. None
 * of these methods closes the pop-up, so a subclass calls closeComponent() itself.
 */
#include "game/view/components/LevelPopUp.h"

#include "game/Preloader.h"
#include "game/controller/managers/SaveDataManager.h"
#include "game/model/GameProxy.h"
#include "game/model/data/NotificationsConsts.h"
#include "game/view/forms/FormGame.h"

#include <string>

namespace game {

LevelPopUp::LevelPopUp() {
    isMustBeSingle = true;
    blockGame = true;
    animated = true;
}

void LevelPopUp::addStoreLinks() {
    addWebLink("Button_AppStore", Preloader::viewiOsVersion);
    addWebLink("Button_GooglePlay", Preloader::viewAndroidVersion);
    addLink("Button_moreGames", Preloader::viewMoreGames);
}

void LevelPopUp::abandonLevel() {
    proxy<GameProxy>().resetGameData();
    returnToMap(/*quickExit=*/true);
}

void LevelPopUp::returnToMap(bool quickExit) {
    auto& saves = SaveDataManager::getInstance();
    const auto saved = saves.getGameSavedData();
    // The slot's id is rebuilt from the last character of the store name: a name that ends in 2
    // gives "Slot2". The name must not be empty, and one character has to be enough to tell the
    // slots apart.
    postNotification(PREINITIALIZATION, {.id = std::string("Slot") + saves.currentGameSaveId.back(),
                                         .isLoaded = saves.isSaveDataExists(),
                                         .gold = saved ? saved->gold.value_or(0) : 0,
                                         .destroy = true,
                                         .quickExit = quickExit});
}

void LevelPopUp::restartLevel() {
    postNotification(RESET_GAME, {.form = viewClass<FormGame>(), .res = true});
}

} // namespace game
