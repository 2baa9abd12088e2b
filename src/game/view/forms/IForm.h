#pragma once

#include "game/model/vo/ScreenRequests.h"
#include "game/view/LayoutView.h"

#include <optional>

namespace game {

/// A whole screen, as the proxy and the gate see it.
class IForm : public LayoutView {
public:
    /// Centre the form on the game container when it is added.
    bool setCenter = false;
    /// The request that made the form; set before it is built.
    std::optional<FormParams> params;
    /// The gate has stopped the game on leaving this form.
    bool restarted = false;
    bool isOnStage = false;
};

} // namespace game
