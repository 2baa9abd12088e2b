/*
 * Turns engine frames into TIMER_TICK notifications by listening only while the timer runs.
 */
#include "game/model/GlobalTimer.h"

#include "engine/Engine.h"
#include "game/model/data/NotificationsConsts.h"

#include <utility>

namespace game {

void GlobalTimer::startTimer() {
    // A repeated start must not add another listener, or one frame could tick twice.
    if (std::exchange(_isRunning, true)) return;
    engine::Engine::getInstance().addEventListener(engine::ENTER_FRAME, this, [](const engine::FrameEvent& frame) {
        postNotification(TIMER_TICK, frame.passedTime);
    });
}

void GlobalTimer::stopTimer() {
    _isRunning = false;
    engine::Engine::getInstance().removeEventListeners(engine::ENTER_FRAME, this);
}

} // namespace game
