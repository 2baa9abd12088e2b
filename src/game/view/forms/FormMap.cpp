/*
 * Builds the level map: create() gives each marker its number, stars and state from the progress
 * in params, then labels the shop button and shows its badge when something can be bought. A press
 * on a marker that is not in the future state posts START_LEVEL. The two buttons post a reset to
 * the menu or open the shop.
 */
#include "game/view/forms/FormMap.h"

#include "engine/display/Button.h"
#include "engine/text/TextField.h"
#include "game/Preloader.h"
#include "game/model/TowersProxy.h"
#include "game/model/data/NotificationsConsts.h"
#include "game/utils/GameUtils.h"
#include "game/utils/LayoutNames.h"
#include "game/view/components/BattleMarker.h"
#include "game/view/forms/FormMenu.h"
#include "game/view/forms/FormUpgrades.h"
#include "game/view/media/Music.h"
#include "game/view/media/SoundFX.h"

#include <string>

namespace game {
namespace {

constexpr double SHOP_LABEL_SIZE = 34;
constexpr std::uint32_t SHOP_LABEL_COLOR = 0xD39630;

} // namespace

FormMap::FormMap() {
    NAME = "AssetFormMap";
    arrSpecialClasses = {viewClass<BattleMarker>()};
}

void FormMap::create() {
    Form::create();
    setUpMarkers();
    setUpShopButton();
    Music::play(SoundIDS::MUSIC_MENU);
    if (Preloader::parthner() == Preloader::TOVRIK)
        hide("Button_MoreGames");
    else
        addLink("Button_MoreGames", Preloader::viewMoreGames);
}

void FormMap::setUpMarkers() {
    const LevelsStates noStates;
    // The empty set is used when there are no params; as a named local it lives as long as the
    // reference to it.
    const LevelsStates& states = params ? params->objlvlSt : noStates;
    for (const auto& marker : childrenOf<BattleMarker>()) {
        const std::string number(LayoutNames::part(marker->name, 2));
        // A marker whose name has 7 as its third part gets the id level_7 and shows 7.
        marker->id = "level_" + number;
        marker->setText(number);

        const auto found = states.find(marker->id);
        const bool isReached = found != states.end();
        marker->starsNum = isReached ? found->second.stLen : 0;
        // A level with no entry counts as future, which onClickEnded() turns away.
        marker->setState(isReached ? found->second.state : LevelState::LEVEL_STATE_FUTURE);
    }
}

void FormMap::setUpShopButton() {
    TextField& label = child<Button>("Button_Upgrades")->label();
    label.setText("SHOP");
    label.setFontName(Constants::GAME_FONT);
    label.setFontSize(SHOP_LABEL_SIZE);
    label.color = SHOP_LABEL_COLOR;

    // The badge overlaps the button, and must not take its presses.
    const auto badge = child("Notification");
    viewElementVO->contUI->addChild(badge);
    badge->touchable = false;
    badge->visible = proxy<TowersProxy>().isCanBuySomeThing();
}

void FormMap::onClickEnded() {
    const auto* marker = GameUtils::getParentObjectByClass<BattleMarker>(currElementTouch.get());
    if (!marker || marker->state() == LevelState::LEVEL_STATE_FUTURE || !acceptsPresses()) return;
    // Without params setUpMarkers() makes every marker a future one, so the test above has already
    // returned and params can be read.
    postNotification(START_LEVEL, {.lvl = marker->id, .slotId = params->slotId});
    SoundFX::play(SoundIDS::SOUND_CLICK);
}

void FormMap::onButton(std::string_view button) {
    if (button == "Button_MainMenu") postNotification(RESET_GAME, {.form = viewClass<FormMenu>()});
    if (button == "Button_Upgrades") postNotification(CREATE_FORM, FormParams{.cl = viewClass<FormUpgrades>()});
}

} // namespace game
