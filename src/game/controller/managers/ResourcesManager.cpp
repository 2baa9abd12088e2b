/*
 * Answers what the player can afford and asks for changes to the gold. Prices and upgrade costs
 * come from the tower catalogue, the sum held from ResourcesProxy. Buying and selling post a
 * notification instead of writing the sum, while the level resets call the proxy directly.
 */
#include "game/controller/managers/ResourcesManager.h"

#include "game/model/PanelProxies.h"
#include "game/model/Repositories.h"
#include "game/model/ResourcesProxy.h"
#include "game/model/data/NotificationsConsts.h"
#include "game/view/score/IScoreTF.h"

#include <utility>

namespace game {

namespace {

/// 0 for a tower that has no record or no price.
double goldPriceOf(std::string_view towerId) {
    const TowerVO* record = TowersRepository::getInstance().getTowerInfoById(towerId);
    if (!record) return 0;
    const auto price = record->dicPrices.find(Constants::RESOURCE_GOLD);
    return price == record->dicPrices.end() ? 0 : price->second;
}

} // namespace

ResourcesManager::ResourcesManager()
    : _resourcesProxy(proxy<ResourcesProxy>()), _scoreTFsProxy(proxy<ScoreTFsProxy>()) {}

void ResourcesManager::updatePanelResources(double step) {
    for (const auto& [id, counter] : _scoreTFsProxy.dicScoreTFs())
        counter->onTick(step);
}

int ResourcesManager::getCurrentGold() const {
    return _resourcesProxy.getResourceSum(Constants::RESOURCE_GOLD);
}

void ResourcesManager::rememberStartGold() {
    startResSum = getCurrentGold();
}

void ResourcesManager::resetResourcesOnLevelStart() {
    _resourcesProxy.addResource(Constants::RESOURCE_GOLD, startResSum);
    _resourcesProxy.currMoneyOfLvl = 0;
}

void ResourcesManager::resetResourcesToDefault() {
    _resourcesProxy.setStartResources();
}

int ResourcesManager::getCurrentLevelMoney() {
    return std::exchange(_resourcesProxy.currMoneyOfLvl, 0);
}

int ResourcesManager::getUnitsCost() const {
    return _resourcesProxy.unitsCost;
}

// A missing cost is refused, but a cost of 0 passes whenever the gold is not negative. A tower
// without a price therefore counts as affordable.
bool ResourcesManager::isEnoughResourceForCost(std::optional<double> cost) const {
    return cost && getCurrentGold() >= *cost;
}

bool ResourcesManager::isEnoughResourceForTower(std::string_view tid) const {
    return isEnoughResourceForCost(goldPriceOf(tid));
}

// True only when a next level exists and costs more than is held. At level 2 it looks up level 3;
// an unknown tower or a last level gives false, so false does not mean that the upgrade can be
// bought.
bool ResourcesManager::isNotEnoughResourceForUpgrade(std::string_view tid, int lvl) const {
    const TowerVO* record = TowersRepository::getInstance().getTowerInfoById(tid);
    if (!record) return false;
    const auto next = record->dicUpgradeData.find(lvl + 1);
    return next != record->dicUpgradeData.end() && getCurrentGold() < next->second.gold;
}

// Sends the new total, not the difference: 100 gold less a cost of 30 posts 70.
void ResourcesManager::useCash(double cost) const {
    postNotification(CHANGE_RESOURCE_IN_PANEL,
                     {.id = Constants::RESOURCE_GOLD, .count = toInt(getCurrentGold() - cost)});
}

// A tower with no price posts nothing.
void ResourcesManager::buyTower(std::string_view tid) const {
    if (const double price = goldPriceOf(tid); price > 0) useCash(price);
}

void ResourcesManager::sellTower(std::string_view tid) {
    // Here `add` marks the count as an amount to add, where useCash sends a total. A price of 80
    // posts 40, and a refund of 0 posts nothing.
    if (const int refund = toInt(goldPriceOf(tid) / 2); refund > 0)
        postNotification(CHANGE_RESOURCE_IN_PANEL, {.id = Constants::RESOURCE_GOLD, .count = refund, .add = true});
}

} // namespace game
