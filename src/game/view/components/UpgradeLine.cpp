/*
 * Turns one laid-out element into a shop row: create() reads the upgrade and the tower from the
 * element's name and gathers its step boxes. The setters then show the steps, price and button
 * state they are given and decide nothing themselves. A press sends UPGRADE_SLICKED and plays a
 * sound, leaving the shown count as it is.
 */
#include "game/view/components/UpgradeLine.h"

#include "engine/text/TextField.h"
#include "game/controller/events/GameEvents.h"
#include "game/utils/LayoutNames.h"
#include "game/view/media/SoundFX.h"

#include <utility>

namespace game {

UpgradeLine::UpgradeLine() {
    NAME = "AssetUpgradeLine";
    setCenter = false;
}

void UpgradeLine::create() {
    UIComponent::create();
    _upgradeType = Constants::fromText<UpgradeKey>(LayoutNames::part(name, 1));
    _towerId = LayoutNames::part(name, 2);
    _btnUpgrade = child<Button>("Button_Upgrade");
    // Grey is enough to show that it is off.
    _btnUpgrade->alphaWhenDisabled = 1;
    _arrBoxes = childrenOf<DisplayObject>();
    std::erase_if(_arrBoxes, [](const auto& element) { return !LayoutNames::contains(element->name, "upBox"); });
    setUpgradeNum(0);
}

void UpgradeLine::setUpgradeNum(int upgradeNum) {
    _upgradeNum = upgradeNum;
    // With two steps bought the first two boxes show and the rest hide; zero hides them all.
    int step = 0;
    for (const auto& box : _arrBoxes)
        box->visible = step++ < upgradeNum;
}

const std::string& UpgradeLine::text() const {
    return child<TextField>("tf")->text();
}

void UpgradeLine::setText(std::string text) {
    child("baks")->visible = !text.empty();
    write("tf", std::move(text));
}

void UpgradeLine::setEnable(bool enable) {
    _btnUpgrade->setEnabled(enable);
    setGreyed(*_btnUpgrade, !enable);
}

void UpgradeLine::onTriggered(const Button& /*button*/) {
    dispatchEvent(GameEvents::UPGRADE_SLICKED,
                  GameEvents({{PropsIDs::UPGRADE_TOWER_ID, _towerId},
                              {PropsIDs::UPGRADE_TYPE, std::string(Constants::toText(_upgradeType))}}));
    SoundFX::play(SoundIDS::SOUND_BUY);
}

} // namespace game
