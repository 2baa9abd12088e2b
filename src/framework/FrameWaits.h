#pragma once

#include "engine/core/Trackable.h"

#include <functional>
#include <vector>

namespace framework {

/// Calls that are put off for a number of frames. Those that fall due together run in the order they were made.
class FrameWaits : public engine::Trackable {
public:
    /// No wait is shorter than one frame.
    void add(std::function<void()> callback, unsigned frames) { _waits.push_back({std::move(callback), frames}); }
    void onFrame();

private:
    struct Wait {
        std::function<void()> callback;
        unsigned framesLeft;
    };

    std::vector<Wait> _waits;
};

} // namespace framework
