#pragma once

#include "game/view/components/UIComponent.h"

#include <optional>
#include <string>

namespace game {

/// One upgrade of the shop: a box for each step bought, the next step's price, and the button that asks for it with
/// `UPGRADE_SLICKED`. Its name says what it sells: "UpgradeLine_lvlLife_TowerWall".
class UpgradeLine : public UIComponent {
public:
    UpgradeLine();

    void create() override;

    const std::string& towerId() const { return _towerId; }
    UpgradeKey upgradeType() const { return _upgradeType; }

    /// The steps bought.
    void setUpgradeNum(int upgradeNum);
    /// The next step's price; a full line has none.
    void setPrice(std::optional<int> price);
    /// Whether the next step can be bought.
    void setEnable(bool enable);

protected:
    void onTriggered(const Button& button) override;

private:
    std::string _towerId;
    UpgradeKey _upgradeType = UpgradeKey::NONE;
};

} // namespace game
