/*
 * Adds a sound and the store links to the shared level pop-up; its two ways out post their request
 * before they close it, and other buttons leave it open.
 */
#include "game/view/components/ComponentPopUpFail.h"

namespace game {

ComponentPopUpFail::ComponentPopUpFail() {
    NAME = "AssetComponentPopUpFail";
    arrSoundsCreated = {SoundIDS::SOUND_DEFEAT};
}

void ComponentPopUpFail::create() {
    LevelPopUp::create();
    addStoreLinks();
}

void ComponentPopUpFail::onButton(std::string_view button) {
    if (button == "Button_MainMenu") {
        abandonLevel();
        closeComponent();
    } else if (button == "Button_Restart") {
        restartLevel();
        closeComponent();
    }
}

} // namespace game
