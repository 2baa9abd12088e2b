#pragma once

#include "game/view/components/LevelPopUp.h"

namespace game {

/// The defeat: try again, or out to the map.
class ComponentPopUpFail : public LevelPopUp {
public:
    ComponentPopUpFail();

    void create() override;

protected:
    void onButton(std::string_view button) override;
};

} // namespace game
