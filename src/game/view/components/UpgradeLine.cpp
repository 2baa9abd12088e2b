#include "game/view/components/UpgradeLine.h"

#include "engine/display/Button.h"
#include "game/controller/events/GameEvents.h"
#include "game/utils/LayoutNames.h"
#include "game/view/media/SoundFX.h"

namespace game {

UpgradeLine::UpgradeLine() {
    NAME = "AssetUpgradeLine";
    setCenter = false;
}

void UpgradeLine::create() {
    UIComponent::create();
    _upgradeType = Constants::fromText<UpgradeKey>(LayoutNames::part(name, 1));
    _towerId = LayoutNames::part(name, 2);
    // Grey is enough to show that it is off.
    child<Button>("Button_Upgrade")->alphaWhenDisabled = 1;
    setUpgradeNum(0);
}

void UpgradeLine::setUpgradeNum(int upgradeNum) {
    int box = 0;
    for (const auto& element : childrenOf<DisplayObject>())
        if (LayoutNames::contains(element->name, "upBox")) element->visible = box++ < upgradeNum;
}

void UpgradeLine::setPrice(std::optional<int> price) {
    setText("tf", price ? std::to_string(*price) : "");
    child("baks")->visible = price.has_value();
}

void UpgradeLine::setEnable(bool enable) {
    const auto button = child<Button>("Button_Upgrade");
    button->setEnabled(enable);
    setGreyed(*button, !enable);
}

void UpgradeLine::onTriggered(const Button& /*button*/) {
    dispatchEvent(GameEvents::UPGRADE_SLICKED,
                  GameEvents({{PropsIDs::UPGRADE_TOWER_ID, _towerId},
                              {PropsIDs::UPGRADE_TYPE, std::string(Constants::toText(_upgradeType))}}));
    SoundFX::play(SoundIDS::SOUND_BUY);
}

} // namespace game
