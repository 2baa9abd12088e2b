#pragma once

#include "game/model/GameViewObjectsProxy.h"
#include "game/model/data/GameIDs.h"
#include "game/model/vo/TowerRecords.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class ITower;
class Tile;
struct CreateTower;

/// The towers on the field, how many were placed and lost, and the upgrades that the player has bought for each kind.
class TowersProxy : public GameViewObjectsProxy {
public:
    using Counts = std::map<std::string, int, std::less<>>;

    static constexpr std::string_view NAME = "TowersProxy";
    /// The kinds that the shop sells upgrades for.
    static constexpr std::array arrTowersIds{GameIDs::TOWER_ARCHERY, GameIDs::TOWER_BALLISTA, GameIDs::TOWER_BASE,
                                             GameIDs::TOWER_CANNON,  GameIDs::TOWER_DRAGON,   GameIDs::TOWER_RIFLES,
                                             GameIDs::TOWER_WALL};
    /// The building area less the base tower's tile.
    static constexpr int MAXTOWERS = 41;

    // The field

    using GameViewObjectsProxy::createViewObject;
    /// A tower taken from the panel.
    void createViewObject(const CreateTower& request);

    /// A drop was accepted.
    void addTowerToField(ITower& tower, Tile& tile) const;
    void addTowerToArray(ITower& tower);
    void removeTowerFromArray(ITower& tower);
    /// The tower was destroyed in play, and counts as lost. One that is no longer on the field is ignored.
    void removeTower(ITower& tower);
    void removeAllTowers();
    /// Destroys the towers and nothing else: no roofs, no mediators.
    void destroy();

    SafeList<ITower> arrTowersOnField;
    std::shared_ptr<ITower> baseTower;

    // Counts

    /// Counts the tower as placed, unless it was only moved.
    void addAmountOfTower(const ITower& tower);
    /// Placed in this level, standing or not.
    int getAmountOfTowersById(std::string_view id) const;
    /// Standing now.
    int getTowersAmountById(std::string_view id) const;
    void setStartTowersAmountOnFieldAndInSlots();
    /// Also forgets the lost towers.
    TowersWinData getTowersDataForWin();
    void forgetLostTowers() { _dicLostedTowers.clear(); }

    /// By tower class name.
    const Counts& dicTowersAmountOnField() const { return _dicTowersAmountOnField; }
    /// By level key. Losses add up over attempts until a level is won.
    const Counts& dicLostedTowers() const { return _dicLostedTowers; }

    int amountTowersOnStart = 0;

    // Upgrades

    /// A level beyond its table is lowered to the last step.
    void setUpgradeByid(std::string_view id, UpgradeLevels levels, UpgradeSteps dicLife, UpgradeSteps dicAmount);
    /// Raises the life level or the amount level by one. The caller pays.
    void setUpgrade(std::string_view towerClassName, UpgradeKey upType);
    void resetUpgrades();

    UpgradeValues getTowerCurrentUpgradesListById(std::string_view towerClassName, int nextLvl = 0) const;
    double getTowerCurrentUpgradeById(std::string_view towerClassName, UpgradeKey key) const;
    /// With `nextLvl` 1, the price of the next level; nothing beyond the last.
    std::optional<double> getTowerUpgradeCostByType(std::string_view towerClassName, UpgradeKey upType,
                                                    int nextLvl = 0) const;
    bool isCanBuySomeThing() const;
    TowersUpgradeLevels getAllTowersUpgradeLvls() const;

private:
    struct Upgrades {
        UpgradeLevels levels;
        UpgradeSteps dicLife;
        UpgradeSteps dicAmount;
    };

    int towersBesidesBase() const;

    std::map<std::string, Upgrades, std::less<>> _dicTowersUpgradesData;
    Counts _dicTowersAmountOnField;
    Counts _dicLostedTowers;
};

} // namespace game
