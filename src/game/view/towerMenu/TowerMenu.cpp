/*
 * Runs the upgrade and sell buttons of one tower, from popping out to shrinking away. create()
 * builds the slots, fills them from currentTower and starts the opening tween, so the tower should
 * be set beforehand. Each tick then refreshes what can be clicked and the price. Clicks arrive as
 * slot events and leave as notifications, which carry out the upgrade or the removal. destroy()
 * lets go of the tower first, which silences ticks and clicks while the menu closes.
 */
#include "game/view/towerMenu/TowerMenu.h"

#include "game/controller/events/GameEvents.h"
#include "game/controller/managers/ResourcesManager.h"
#include "game/model/data/NotificationsConsts.h"
#include "game/model/vo/TowerVO.h"
#include "game/view/towerMenu/TowerMenuSlot.h"
#include "game/view/towers/ITower.h"

namespace game {

namespace {

constexpr double POP_TIME = 0.15;
constexpr double SLOT_GAP = 25;
constexpr double UPGRADE_HP_GAIN = 25;

// Half the gold price in the record: 100 gives 50. It is 0 without a record or a gold price, and
// it does not depend on the tower's level.
int sellPriceOf(const TowerVO* record) {
    if (!record) return 0;
    const auto price = record->dicPrices.find(Constants::RESOURCE_GOLD);
    return price == record->dicPrices.end() ? 0 : toInt(price->second / 2);
}

} // namespace

TowerMenu::TowerMenu() {
    id = "AssetTowerMenu";
    needContent = true;
}

void TowerMenu::create() {
    ITowerMenu::create();
    slotUpgrade = container->addNew<TowerMenuSlot>("AssetBtnUpgrade");
    slotSell = container->addNew<TowerMenuSlot>("AssetBtnSell");
    slotUpgrade->addEventListener(GameEvents::SLOT_CLICKED, this, &TowerMenu::onUpgradeClicked);
    slotSell->addEventListener(GameEvents::SLOT_CLICKED, this, &TowerMenu::onSellClicked);
    if (currentTower) {
        updateSlots();
        slotSell->fillTfsByResource(sellPriceOf(currentTower->towerVO()));
    }
    slotUpgrade->setPosition({-slotUpgrade->width() / 2, slotUpgrade->height() / 2});
    slotSell->setPosition({slotSell->width() / 2 + SLOT_GAP, slotSell->height() / 2});

    // Width and height must be read before the scale drops to 0, which would make both 0.
    pivotX = width() / 3;
    pivotY = height() / 2;
    setScale(0);
    Tweener::addTween(*this, {{Prop::scaleX, 1}, {Prop::scaleY, 1}}, {.time = POP_TIME});
}

void TowerMenu::onTick(double /*step*/) {
    if (!currentTower || !slotUpgrade) return;
    // Asked anew on each tick, so the button follows the player's resources. At the top level the
    // question is skipped, and updateSlots() greys the button by level instead.
    if (currentTower->towerLevel < Constants::MAX_UPGRADE_LEVEL) {
        disabled =
            ResourcesManager::getInstance().isNotEnoughResourceForUpgrade(currentTower->id, currentTower->towerLevel);
    }
    updateSlots();
}

void TowerMenu::updateSlots() {
    slotUpgrade->setDisabled(disabled || currentTower->towerLevel >= Constants::MAX_UPGRADE_LEVEL);
    slotSell->setDisabled(currentTower->cantSell);
    showUpgradePrice();
}

void TowerMenu::showUpgradePrice() {
    const TowerVO* record = currentTower->towerVO();
    if (!record) return;
    // Upgrade data is keyed by the level it leads to: a tower at level 0 looks up 1. With no such
    // entry the old text stays.
    const auto next = record->dicUpgradeData.find(currentTower->towerLevel + 1);
    if (next != record->dicUpgradeData.end()) slotUpgrade->fillTfsByResource(toInt(next->second.gold));
}

void TowerMenu::onUpgradeClicked() {
    if (!currentTower || slotUpgrade->disabled()) return;
    postNotification(UPGRADE_TOWER, currentTower);
    // The notification may have raised the level, so the price is looked up again.
    showUpgradePrice();
    currentTower->setHp(currentTower->hp() + UPGRADE_HP_GAIN);
}

void TowerMenu::onSellClicked() {
    // The isDead test keeps a tower that is already dead from being sold.
    if (!currentTower || currentTower->isDead || slotSell->disabled()) return;
    // Health and removedBySell are set before the notification, so whoever handles it can tell a
    // sale from a loss. setHp() leaves the removal to its caller.
    currentTower->setHp(0);
    currentTower->removedBySell = true;
    postNotification(REMOVE_TOWER_FROM, currentTower);
}

void TowerMenu::destroy() {
    currentTower.reset();
    // With removeImmediately, or before there is a container, there is nothing to animate. Further
    // calls during the closing do nothing unless removeImmediately has been set meanwhile.
    if (removeImmediately || !container) {
        ITowerMenu::destroy();
    } else if (!_isClosing) {
        // This takes over from the opening, should that still be running.
        _isClosing = true;
        Tweener::addTween(*this, {{Prop::scaleX, 0}, {Prop::scaleY, 0}},
                          {.time = POP_TIME, .onComplete = [this] { ITowerMenu::destroy(); }});
    }
}

void TowerMenu::onDestroy() {
    // The slots are null if the menu goes before create() has run.
    if (slotUpgrade) slotUpgrade->destroy();
    if (slotSell) slotSell->destroy();
    slotUpgrade.reset();
    slotSell.reset();
}

} // namespace game
