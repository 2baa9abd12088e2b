#include "framework/FrameWaits.h"

#include <utility>

namespace framework {

void FrameWaits::onFrame() {
    // The due calls are taken out first, since they may add waits of their own.
    std::vector<std::function<void()>> due;
    for (Wait& wait : std::exchange(_waits, {})) {
        if (wait.framesLeft <= 1)
            due.push_back(std::move(wait.callback));
        else
            add(std::move(wait.callback), wait.framesLeft - 1);
    }
    for (const auto& callback : due)
        callback();
}

} // namespace framework
