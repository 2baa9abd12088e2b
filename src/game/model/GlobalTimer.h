#pragma once

#include "game/Engine.h"

namespace game {

/// The game's one clock: while it runs, every engine frame is posted as a TIMER_TICK. Stopping it is how the game
/// pauses.
class GlobalTimer : public engine::Trackable {
public:
    void startTimer();
    void stopTimer();
    bool isRunning() const { return _isRunning; }

private:
    bool _isRunning = false;
};

} // namespace game
