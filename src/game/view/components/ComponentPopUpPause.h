#pragma once

#include "game/view/components/LevelPopUp.h"

namespace game {

/// The pause: back to play, or out to the map.
class ComponentPopUpPause : public LevelPopUp {
public:
    ComponentPopUpPause();

protected:
    void onButton(std::string_view button) override;
};

} // namespace game
