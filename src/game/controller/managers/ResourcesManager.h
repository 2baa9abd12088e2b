#pragma once

#include "game/Engine.h"

#include <optional>
#include <string_view>

namespace game {

class ResourcesProxy;
class ScoreTFsProxy;

/// The rules of gold: what can be afforded, spending, and taking back what an abandoned attempt earned. A change of
/// the sum is only asked for here; it goes through the panel's counter, which reports the new total to ResourcesProxy.
class ResourcesManager : public engine::Singleton<ResourcesManager> {
public:
    ResourcesManager();

    /// Ticks the panel's counters.
    void updatePanelResources(double step);

    int getCurrentGold() const;
    void rememberStartGold();
    int getStartGoldOfLevel() const { return startResSum; }
    /// Puts the gold back to what it was when the level was chosen.
    void resetResourcesOnLevelStart();
    void resetResourcesToDefault();
    /// The gold earned in this attempt; reading it starts the count again.
    int getCurrentLevelMoney();
    int getUnitsCost() const;

    /// What has no cost, as an upgrade beyond the last, cannot be bought.
    bool isEnoughResourceForCost(std::optional<double> cost) const;
    bool isEnoughResourceForTower(std::string_view tid) const;
    bool isNotEnoughResourceForUpgrade(std::string_view tid, int lvl) const;
    void useCash(double cost) const;
    void buyTower(std::string_view tid) const;
    /// Refunds half the tower's price.
    static void sellTower(std::string_view tid);

    /// The gold held when the level was chosen on the map.
    int startResSum = 0;

private:
    ResourcesProxy& _resourcesProxy;
    ScoreTFsProxy& _scoreTFsProxy;
};

} // namespace game
