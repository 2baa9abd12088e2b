#pragma once

#include "game/view/forms/Form.h"

namespace game {

/// Who made the game. The texts are the layout's.
class FormCredits : public Form {
public:
    FormCredits();

    void create() override;

protected:
    void onButton(std::string_view button) override;
};

} // namespace game
