#pragma once

#include "game/view/forms/Form.h"

namespace game {

/// The ending, after the last level.
class FormVictory : public Form {
public:
    FormVictory();

protected:
    void onButton(std::string_view button) override;
};

} // namespace game
