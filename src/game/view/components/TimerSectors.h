#pragma once

#include "game/view/ViewElement.h"

namespace game {

/// The dial over a spell's icon: a shade that empties, frame by frame, while the spell recharges.
class TimerSectors : public ViewElement {
public:
    TimerSectors() { touchable = false; }

    void create() override;
    void onTick(double step) override;

    /// Builds the dial, hidden, for a recharge of `time` seconds.
    void createSectors(double time);
    /// Shows the full shade.
    void createTimer();
    /// Ends the recharge, and hides and rewinds the dial.
    void cleanTimer();

    /// The spell is recharging.
    bool inProgress = false;

protected:
    void onDestroy() override;

private:
    std::shared_ptr<MovieClip> _sectorsMc;
    /// Seconds that each frame stays, and what is left of that for the current one.
    double _frameTime = 0;
    double _timeTick = 0;
};

} // namespace game
