/*
 * Checks that the pacer, asked with the current time in seconds, hands out steps at a fixed rate
 * and never makes up for lost time with extra frames.
 */
#include "platform/common/FramePacer.h"

#include "platform/Application.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(FramePacer, RunsTheSameRateHoweverOftenTheHostWakes) {
    constexpr int SECONDS = 10;
    for (const int wakeUpsPerSecond : {50, 60, 75, 144, 1000}) {
        FramePacer pacer;
        int frames = 0;
        double time = 0;
        for (int wakeUp = 0; wakeUp < SECONDS * wakeUpsPerSecond; ++wakeUp) {
            if (const auto step = pacer.takeFrame(1.0 * wakeUp / wakeUpsPerSecond)) {
                ++frames;
                time += *step;
            }
        }
        EXPECT_EQ(frames, SECONDS * FRAME_RATE) << wakeUpsPerSecond;
        EXPECT_NEAR(time, SECONDS, FRAME_TIME) << wakeUpsPerSecond;
    }
}

TEST(FramePacer, NeverCatchesUpAndLeavesBreaksOut) {
    FramePacer pacer;
    pacer.takeFrame(0);
    // Half a second gives one long step, and 0.01 later it is too early for another.
    EXPECT_EQ(pacer.takeFrame(0.5), 0.5);
    EXPECT_EQ(pacer.takeFrame(0.51), std::nullopt);

    pacer.restart();
    // The restart drops the 0.4 since the last frame.
    EXPECT_EQ(pacer.takeFrame(0.9), FRAME_TIME);
    // A break of almost an hour shrinks to one frame time.
    EXPECT_EQ(pacer.takeFrame(3600), FRAME_TIME);
}

} // namespace
} // namespace platform
