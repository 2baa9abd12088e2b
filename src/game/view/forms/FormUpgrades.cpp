/*
 * Sells tower upgrades for gold and then leads on to the map. Each line of the layout stands for a
 * tower and a kind of upgrade; a click on it comes back as an event, which buys one step and
 * redraws the offers from the proxies. The form stores no prices or counts itself, so showOffers()
 * has to run after a change. Closing saves the game data and hands the level states to the map.
 */
#include "game/view/forms/FormUpgrades.h"

#include "engine/core/Numbers.h"
#include "engine/text/TextField.h"
#include "game/controller/events/GameEvents.h"
#include "game/controller/managers/ResourcesManager.h"
#include "game/controller/managers/SaveDataManager.h"
#include "game/model/GameProxy.h"
#include "game/model/TowersProxy.h"
#include "game/model/data/NotificationsConsts.h"
#include "game/utils/LayoutNames.h"
#include "game/view/components/UpgradeLine.h"
#include "game/view/forms/FormMap.h"

#include <optional>
#include <string>

namespace game {
namespace {

/// Nothing once every step is bought.
std::optional<int> nextStepPrice(std::string_view towerId, UpgradeKey type) {
    const auto cost = proxy<TowersProxy>().getTowerUpgradeCostByType(towerId, type, 1);
    return cost ? std::optional(toInt(*cost)) : std::nullopt;
}

int currentUpgrade(std::string_view towerId, UpgradeKey key) {
    return toInt(proxy<TowersProxy>().getTowerCurrentUpgradeById(towerId, key));
}

} // namespace

FormUpgrades::FormUpgrades() {
    NAME = "AssetFormUpgrades";
    arrSpecialClasses = {viewClass<UpgradeLine>()};
}

void FormUpgrades::create() {
    Form::create();
    for (const auto& line : childrenOf<UpgradeLine>())
        line->addEventListener(GameEvents::UPGRADE_SLICKED, this, &FormUpgrades::onUpgradeClicked);
    showOffers();
    postNotification(SET_SCORE_PROGRESS, {.resId = Constants::RESOURCE_GOLD, .tf = child<TextField>("tfCash")});
}

void FormUpgrades::destroy() {
    // Goes before the base clean-up, so that the counter is let go before the form that holds its
    // text field.
    removeCounter(Constants::RESOURCE_GOLD);
    Form::destroy();
}

void FormUpgrades::showOffers() {
    for (const auto& line : childrenOf<UpgradeLine>()) {
        const auto price = nextStepPrice(line->towerId(), line->upgradeType());
        line->setUpgradeNum(currentUpgrade(line->towerId(), line->upgradeType()));
        line->setText(price ? std::to_string(*price) : "");
        // Without a price the second test is skipped, so an empty price is not dereferenced and
        // the line is disabled.
        line->setEnable(price && ResourcesManager::getInstance().isEnoughResourceForCost(*price));
    }
    for (const auto& text : childrenOf<TextField>()) {
        // The second part of such a name is the tower's id, so the layout decides which counts are
        // shown.
        if (LayoutNames::part(text->name, 0) != "tfAmount") continue;
        text->setText(std::to_string(currentUpgrade(LayoutNames::part(text->name, 1), UpgradeKey::UPGRADE_AMOUNT)));
    }
}

void FormUpgrades::onUpgradeClicked(const GameEvents& event) {
    const std::string towerId = event.Properties().GetString(PropsIDs::UPGRADE_TOWER_ID);
    const auto type = Constants::fromText<UpgradeKey>(event.Properties().GetString(PropsIDs::UPGRADE_TYPE));
    auto& resources = ResourcesManager::getInstance();
    // Read before the purchase, because the same call afterwards would ask for the step after this
    // one.
    const auto price = nextStepPrice(towerId, type);
    if (price && resources.isEnoughResourceForCost(*price)) {
        proxy<TowersProxy>().setUpgrade(towerId, type);
        resources.useCash(*price);
    }
    // One purchase can put other lines out of reach too, so all of them are refreshed.
    showOffers();
}

void FormUpgrades::onButton(std::string_view button) {
    if (button != "Button_Close") return;
    auto& gameProxy = proxy<GameProxy>();
    SaveDataManager::getInstance().saveGameData(gameProxy.getCurrentDataForSave());
    postNotification(CREATE_FORM, FormParams{.cl = viewClass<FormMap>(), .objlvlSt = gameProxy.objLevelsStates});
}

} // namespace game
