#include "game/view/forms/FormVictory.h"

#include "framework/MorvaneGameFrameworkAddons.h"
#include "framework/extensions/MorvaneRateBoxModule.h"
#include "game/model/GameProxy.h"
#include "game/model/data/NotificationsConsts.h"
#include "game/view/forms/FormMenu.h"

namespace game {

FormVictory::FormVictory() {
    NAME = "AssetFormVictory";
}

void FormVictory::onButton(std::string_view button) {
    if (button != "Button_Game") return;
    proxy<GameProxy>().resetGameData();
    // A quick exit, since there is nothing more to save and the data have just been reset.
    postNotification(RESET_GAME, {.form = viewClass<FormMenu>(), .quickExit = true});
    framework::addons().ratebox().rate();
}

} // namespace game
