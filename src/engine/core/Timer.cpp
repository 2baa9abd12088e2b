/*
 * Keeps the pending alarms of all timers in one shared list, which `fireDue` works through when
 * called. A watch ties each alarm to its timer: stopping or restarting expires it, and the dead
 * alarm stays listed until the next `fireDue`.
 */
#include "engine/core/Timer.h"

#include "engine/Runtime.h"
#include "platform/Host.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace engine {
namespace {

struct Alarm {
    Watch timer;
    double due;
    double interval;
    bool repeats;
    std::function<void()> callback;
};

struct Alarms : Singleton<Alarms> {
    std::vector<std::shared_ptr<Alarm>> list;
};

} // namespace

void Timer::once(double seconds, std::function<void()> callback) {
    start(seconds, false, std::move(callback));
}

void Timer::repeat(double seconds, std::function<void()> callback) {
    start(seconds, true, std::move(callback));
}

void Timer::stop() {
    expireWatches();
    _running = false;
}

void Timer::start(double seconds, bool repeats, std::function<void()> callback) {
    stop();
    _running = true;
    Alarms::getInstance().list.push_back(
        std::make_shared<Alarm>(Alarm{watch(), host().clock().now() + seconds, seconds, repeats, std::move(callback)}));
}

void Timer::fireDue() {
    auto& alarms = Alarms::getInstance().list;
    std::erase_if(alarms, [](const auto& alarm) { return alarm->timer.expired(); });

    const double now = host().clock().now();
    // A callback may start a timer and so grow the shared list; walking a separate list keeps the
    // iterators valid.
    std::vector<std::shared_ptr<Alarm>> due;
    std::copy_if(alarms.begin(), alarms.end(), std::back_inserter(due),
                 [now](const auto& alarm) { return alarm->due <= now; });
    std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a->due < b->due; });
    // With an interval of 1, a beat due at 10 moves to 11 if it is now 10.3, but to 14.5 if it is
    // now 14.5.
    for (const auto& alarm : due) {
        const auto timer = std::static_pointer_cast<Timer>(alarm->timer.hold());
        // An earlier callback in this pass may have stopped or destroyed this timer.
        if (!timer) continue;
        // A repeating timer keeps its beat, but never catches up on beats that it missed.
        alarm->due = std::max(alarm->due + alarm->interval, now);
        // Stopping comes before the callback, which may start the timer again; stopping afterwards
        // would cancel that new alarm.
        if (!alarm->repeats) timer->stop();
        alarm->callback();
    }
}

} // namespace engine
