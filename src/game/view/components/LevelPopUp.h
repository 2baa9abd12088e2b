#pragma once

#include "game/view/components/UIComponent.h"

namespace game {

/// What the pause, defeat and result pop-ups share: they hold the level up and offer the same ways out of it.
class LevelPopUp : public UIComponent {
protected:
    LevelPopUp();

    /// The more-games button and, in the browser, the two store buttons.
    void addStoreLinks();

    /// Leaves for the map and takes back what the level earned.
    static void abandonLevel();
    /// Opens the map on the slot in play, as it is saved.
    static void returnToMap(bool quickExit);
    static void restartLevel();
};

} // namespace game
