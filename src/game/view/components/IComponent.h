#pragma once

#include "game/model/data/Constants.h"
#include "game/model/data/SoundIDS.h"
#include "game/model/vo/ScreenRequests.h"
#include "game/view/LayoutView.h"

#include <string>

namespace game {

/// A piece of screen with a layout of its own: a pop-up, a save slot, or a part that a form's layout places.
class IComponent : public LayoutView {
public:
    /// Scales the component in, or out and away.
    virtual void tweening(bool up) = 0;
    /// Runs when another component's request names this one's `id` as its `callComponent`.
    virtual void funcAdditionally() {}

    /// False while a pop-up blocks the game.
    bool enabled() const { return _enabled; }
    virtual void setEnabled(bool enabled) { _enabled = enabled; }

    std::string id;
    ComponentParams params;
    BaseTowerState baseTowerState = BaseTowerState::NONE;
    /// The component's position is its middle, not its top left corner.
    bool setCenter = true;
    /// The game stands still from the component's build until it has closed.
    bool blockGame = false;
    bool animated = false;
    /// Refused while another of the same layout is on the stage.
    bool isMustBeSingle = false;
    SoundList arrSoundsCreated;

private:
    bool _enabled = false;
};

} // namespace game
