#pragma once

#include "game/view/components/UIComponent.h"

namespace game {

/// Asks the question of its `ConfirmParams`, and runs their action on "yes".
class ComponentPopUp : public UIComponent {
public:
    ComponentPopUp();

    void create() override;

protected:
    void onButton(std::string_view button) override;
};

} // namespace game
