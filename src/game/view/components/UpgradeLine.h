#pragma once

#include "engine/display/Button.h"
#include "game/view/components/UIComponent.h"

#include <memory>
#include <string>
#include <vector>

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
    int upgradeNum() const { return _upgradeNum; }
    void setUpgradeNum(int upgradeNum);
    /// The next step's price; a full line has none.
    const std::string& text() const;
    void setText(std::string text);
    /// Whether the next step can be bought.
    bool enable() const { return _btnUpgrade->enabled(); }
    void setEnable(bool enable);

protected:
    void onTriggered(const Button& button) override;

private:
    std::string _towerId;
    UpgradeKey _upgradeType = UpgradeKey::NONE;
    int _upgradeNum = 0;
    std::shared_ptr<Button> _btnUpgrade;
    /// Left to right.
    std::vector<std::shared_ptr<DisplayObject>> _arrBoxes;
};

} // namespace game
