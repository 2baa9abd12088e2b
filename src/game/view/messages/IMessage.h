#pragma once

#include "game/view/ViewElement.h"

#include <string>

namespace game {

/// A short-lived text over the field.
class IMessage : public ViewElement {
public:
    std::string strMessage;
    /// It has been shown long enough and should fade.
    bool timeLeft = false;
    /// Seconds that a countdown has still to count.
    double value = 0;
};

} // namespace game
