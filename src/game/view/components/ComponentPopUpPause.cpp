/*
 * Closes on whichever button is pressed; the map button abandons the level first, but only while
 * the base tower exists.
 */
#include "game/view/components/ComponentPopUpPause.h"

#include "game/controller/managers/TowersManager.h"

namespace game {

ComponentPopUpPause::ComponentPopUpPause() {
    NAME = "AssetComponentPopUpPause";
    useBlackScreen = true;
    fromGamePlay = true;
}

void ComponentPopUpPause::onButton(std::string_view button) {
    if (button == "Button_Map" && TowersManager::getInstance().isBaseTowerExists()) abandonLevel();
    closeComponent();
}

} // namespace game
