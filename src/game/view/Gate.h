#pragma once

#include "engine/core/Timer.h"
#include "engine/display/Quad.h"
#include "game/view/ViewElement.h"

#include <memory>

namespace game {

/// The curtain of a change of screen. It fades to black, holds, and fades back once it has been told that the new
/// screen is there; until then it swallows every touch. Then it destroys itself.
class Gate : public ViewElement {
public:
    void create() override;

    /// NONE while it fades in, dark from then until it has faded out, light at the end.
    GateState gateState() const { return _gateState; }
    /// How dark it is, from 0 to 1.
    double bAlpha() const { return _blurBack->alpha; }
    void setBAlpha(double value) { _blurBack->alpha = value; }
    /// The screens have been swapped: the gate may open when its hold is over.
    void release();

private:
    void onDestroy() override { _timer.stop(); }
    void fadeTo(double goal, void (Gate::*then)());
    void onDark();
    void openIfReady();
    void onLight();

    std::shared_ptr<Quad> _blurBack;
    engine::Timer _timer;
    GateState _gateState = GateState::NONE;
    bool _isHoldOver = false;
    bool _isReleased = false;
};

} // namespace game
