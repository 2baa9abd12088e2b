#pragma once

#include "game/model/vo/ValueObjects.h"
#include "game/view/ViewElement.h"

namespace game {

/// A crater: a still mark on the ground that fades after its time.
class IFullen : public ViewElement {
public:
    FullenVO fullenVO;
    /// Seconds left before the fade.
    double cd = 3;
};

} // namespace game
