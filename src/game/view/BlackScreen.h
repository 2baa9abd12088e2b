#pragma once

#include "game/model/vo/ScreenRequests.h"
#include "game/view/ViewElement.h"

namespace game {

/// Dims everything behind a pop-up and keeps touches from it.
class BlackScreen : public ViewElement {
public:
    void create() override;

    BlackScreenParams params;
};

} // namespace game
