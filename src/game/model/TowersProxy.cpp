/*
 * Keeps the list of towers on the field, the placement and loss counts, and the upgrade table of
 * each kind. Taking a tower from the panel, dropping it on a tile and losing it are announced by
 * notification, while the array methods change the list itself. The counts lean on that list, so a
 * new tower has to be counted before it is listed. Upgrade queries meet in
 * getTowerCurrentUpgradesListById, which looks up the current level, or one offset from it, in the
 * tables stored by setUpgradeByid.
 */
#include "game/model/TowersProxy.h"

#include "game/controller/managers/ResourcesManager.h"
#include "game/controller/managers/TowersManager.h"
#include "game/model/MediatorsRegistry.h"
#include "game/model/SceneryProxies.h"
#include "game/model/data/NotificationsConsts.h"
#include "game/utils/GameUtils.h"
#include "game/view/roofTower/IRoofTower.h"
#include "game/view/towers/ITower.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

constexpr int FULL_TOWERS_BONUS = 1000;

// An id that was never counted reads as 0, and the lookup adds no entry for it, so const methods
// can use it.
int countFor(const TowersProxy::Counts& counts, std::string_view key) {
    const auto found = counts.find(key);
    return found == counts.end() ? 0 : found->second;
}

// Takes the last key, so it relies on the steps being ordered by level. A table ending at 3 gives
// 3, one ending at 7 gives 5 (MAX_UPGRADE_LEVEL), and an empty one gives 0, which leaves nothing
// to buy.
int highestLevel(const UpgradeSteps& steps) {
    return steps.empty() ? 0 : std::clamp(steps.rbegin()->first, 0, Constants::MAX_UPGRADE_LEVEL);
}

} // namespace

// The field

void TowersProxy::createViewObject(const CreateTower& request) {
    const auto tower = makeViewObject<ITower>(request.cl);
    // Set before the notification, so that its receivers find the start position in place. Without
    // one in the request the tower keeps its own.
    if (request.sp) tower->startPos = *request.sp;
    postNotification(ADD_TOWER_TO_STAGE, {.t = tower, .d = request});
}

void TowersProxy::addTowerToField(ITower& tower, Tile& tile) const {
    GameUtils::bringToBack(tower);
    postNotification(ADD_TOWER_ON_FIELD, {.tower = shared(&tower), .tile = &tile});
}

void TowersProxy::addTowerToArray(ITower& tower) {
    // A tower that is only moved is listed already; the check keeps it from being listed twice.
    if (!arrTowersOnField.contains(&tower)) arrTowersOnField.add(shared(&tower));
}

void TowersProxy::removeTowerFromArray(ITower& tower) {
    arrTowersOnField.remove(&tower);
}

void TowersProxy::removeTower(ITower& tower) {
    // A blast can still be aimed at a tower that has just fallen.
    if (!arrTowersOnField.contains(&tower)) return;
    postNotification(REMOVE_TOWER_FROM_STAGE, shared(&tower));
    // Filed under the current level's key; the first loss in a level creates the entry at 0 and
    // raises it to 1.
    ++_dicLostedTowers[proxy<GameProxy>().currentLevelId];
}

// Unlike removeTower, this counts no losses. It also leaves _dicLostedTowers alone, so earlier
// losses outlive the clearing of the field.
void TowersProxy::removeAllTowers() {
    for (const auto& tower : arrTowersOnField) {
        // The roof and the mediator are released while their tower is still intact; destroy comes
        // last. The lock gives null for a tower without a living roof.
        if (const auto roof = tower->roofTower.lock()) proxy<RoofTowerProxy>().removeRoofTowerFromField(*roof);
        MediatorsRegistry::getInstance().removeMediatorRegistarion(*tower);
        tower->destroy();
    }
    arrTowersOnField.clear();
    baseTower.reset();
    _dicTowersAmountOnField.clear();
}

void TowersProxy::destroy() {
    for (const auto& tower : arrTowersOnField)
        tower->destroy();
    arrTowersOnField.clear();
}

// Counts

void TowersProxy::addAmountOfTower(const ITower& tower) {
    // Being listed is what marks a tower as moved rather than new. Call this before
    // addTowerToArray; after it, nothing would be counted.
    if (!arrTowersOnField.contains(&tower)) ++_dicTowersAmountOnField[tower.id];
}

int TowersProxy::getAmountOfTowersById(std::string_view id) const {
    return countFor(_dicTowersAmountOnField, id);
}

int TowersProxy::getTowersAmountById(std::string_view id) const {
    int amount = 0;
    for (const auto& tower : arrTowersOnField)
        if (tower->id == id) ++amount;
    return amount;
}

int TowersProxy::towersBesidesBase() const {
    // Leaves out every listed tower with the base id: six towers, one of them the base, give 5.
    return static_cast<int>(arrTowersOnField.size()) - getTowersAmountById(GameIDs::TOWER_BASE);
}

void TowersProxy::setStartTowersAmountOnFieldAndInSlots() {
    // A snapshot for the win data; towers placed or lost later do not change it.
    amountTowersOnStart = towersBesidesBase() + TowersManager::getInstance().getStartSlotTowersAmount();
}

TowersWinData TowersProxy::getTowersDataForWin() {
    // Read before forgetLostTowers, which clears the losses of all levels and would turn this into
    // 0.
    const int lost = countFor(_dicLostedTowers, proxy<GameProxy>().currentLevelId);
    forgetLostTowers();
    return {.N = MAXTOWERS, .T = amountTowersOnStart, .B = lost, .R = FULL_TOWERS_BONUS, .D = towersBesidesBase()};
}

// Upgrades

void TowersProxy::setUpgradeByid(std::string_view id, UpgradeLevels levels, UpgradeSteps dicLife,
                                 UpgradeSteps dicAmount) {
    // The levels are checked against the tables before these are moved into the record below.
    // Level 4 with a table ending at 3 becomes 3, and a negative level becomes 0.
    levels.lvlLife = std::clamp(levels.lvlLife, 0, highestLevel(dicLife));
    levels.lvlAmount = std::clamp(levels.lvlAmount, 0, highestLevel(dicAmount));
    _dicTowersUpgradesData[std::string(id)] = {levels, std::move(dicLife), std::move(dicAmount)};
}

void TowersProxy::setUpgrade(std::string_view towerClassName, UpgradeKey upType) {
    const auto found = _dicTowersUpgradesData.find(towerClassName);
    if (found == _dicTowersUpgradesData.end()) return;
    // Bound by reference, so the increments reach the stored record. At the last step the level
    // stays as it is, and keys other than the two level keys change nothing.
    auto& [levels, dicLife, dicAmount] = found->second;
    if (upType == Constants::UPGRADE_LVL_LIFE && levels.lvlLife < highestLevel(dicLife)) ++levels.lvlLife;
    if (upType == Constants::UPGRADE_LVL_AMOUNT && levels.lvlAmount < highestLevel(dicAmount)) ++levels.lvlAmount;
}

// Only the levels go back to their defaults; the step tables stay, so the kinds can be upgraded
// again without another setUpgradeByid.
void TowersProxy::resetUpgrades() {
    for (auto& [id, upgrades] : _dicTowersUpgradesData)
        upgrades.levels = {};
}

UpgradeValues TowersProxy::getTowerCurrentUpgradesListById(std::string_view towerClassName, int nextLvl) const {
    UpgradeValues values;
    const auto found = _dicTowersUpgradesData.find(towerClassName);
    if (found == _dicTowersUpgradesData.end()) return values;

    const auto& [levels, dicLife, dicAmount] = found->second;
    // With life level 2 and nextLvl 1 this looks for step 3. Life and amount are looked up
    // separately: if one has no such step, its fields keep their defaults while the other's are
    // still filled.
    if (const auto step = dicLife.find(levels.lvlLife + nextLvl); step != dicLife.end()) {
        values.lvlLife = step->first;
        values.hp = step->second.value;
        values.costLife = step->second.cost;
    }
    if (const auto step = dicAmount.find(levels.lvlAmount + nextLvl); step != dicAmount.end()) {
        values.lvlAmount = step->first;
        values.amount = step->second.value;
        values.costAmount = step->second.cost;
    }
    return values;
}

// Reads the step in force now, not the next one. NONE gives UNSET, which callers have to test with
// isSet.
double TowersProxy::getTowerCurrentUpgradeById(std::string_view towerClassName, UpgradeKey key) const {
    const UpgradeValues values = getTowerCurrentUpgradesListById(towerClassName);
    switch (key) {
    case Constants::UPGRADE_LVL_LIFE: return values.lvlLife;
    case Constants::UPGRADE_HP: return values.hp;
    case Constants::UPGRADE_COST_LIFE: return values.costLife;
    case Constants::UPGRADE_LVL_AMOUNT: return values.lvlAmount;
    case Constants::UPGRADE_AMOUNT: return values.amount;
    case Constants::UPGRADE_COST_AMOUNT: return values.costAmount;
    case UpgradeKey::NONE: break;
    }
    return UNSET;
}

std::optional<double> TowersProxy::getTowerUpgradeCostByType(std::string_view towerClassName, UpgradeKey upType,
                                                             int nextLvl) const {
    const UpgradeValues values = getTowerCurrentUpgradesListById(towerClassName, nextLvl);
    // Only the two level keys name something that can be bought. Any other key, or a step that the
    // table lacks, ends in nullopt.
    if (upType == Constants::UPGRADE_LVL_LIFE && isSet(values.costLife)) return values.costLife;
    if (upType == Constants::UPGRADE_LVL_AMOUNT && isSet(values.costAmount)) return values.costAmount;
    return std::nullopt;
}

// Tries the next level of both upgrades for each kind in the shop and stops at the first that the
// resources cover. A kind at its last level passes on an empty price.
bool TowersProxy::isCanBuySomeThing() const {
    const auto& resources = ResourcesManager::getInstance();
    for (const std::string_view id : arrTowersIds)
        for (const UpgradeKey upType : {Constants::UPGRADE_LVL_AMOUNT, Constants::UPGRADE_LVL_LIFE})
            if (resources.isEnoughResourceForCost(getTowerUpgradeCostByType(id, upType, 1))) return true;
    return false;
}

// Lists the kinds that setUpgradeByid has stored, by id, with their levels but without the step
// tables.
TowersUpgradeLevels TowersProxy::getAllTowersUpgradeLvls() const {
    TowersUpgradeLevels all;
    for (const auto& [id, upgrades] : _dicTowersUpgradesData)
        all.emplace(id, upgrades.levels);
    return all;
}

} // namespace game
