/*
 * Computes a picture's mean colour and moves the stage colour from one value to another over a
 * number of frames. changeStageColor() stores the start, the step per frame and the callback;
 * onFrame() then adds the step until no frames are left.
 */
#include "framework/StageTint.h"

#include "engine/Window.h"
#include "framework/extensions/MorvaneTraceModule.h"

#include <utility>

namespace framework {

std::uint32_t StageTint::getColorAverage(const platform::Picture& picture) {
    constexpr int SIDE = 5;
    const platform::ByteView pixels = picture.pixels();
    if (pixels.empty()) return 0;

    std::array<unsigned, 3> sums{};
    for (int column = 0; column < SIDE; ++column) {
        for (int row = 0; row < SIDE; ++row) {
            // Dividing last keeps the grid even and in range: in a 100 x 50 picture, row 2 and
            // column 3 give 20 * 100 + 60 = 2060.
            const std::size_t pixel = row * picture.height() / SIDE * picture.width() + column * picture.width() / SIDE;
            for (std::size_t i = 0; i < sums.size(); ++i)
                sums[i] += pixels[pixel * platform::Picture::BYTES_PER_PIXEL + i];
        }
    }
    return combineRGB(sums[0] / (SIDE * SIDE), sums[1] / (SIDE * SIDE), sums[2] / (SIDE * SIDE));
}

void StageTint::changeStageColor(std::uint32_t from, std::uint32_t to, unsigned frames,
                                 std::function<void()> onComplete) {
    engine::Window::getInstance().overlay().color = from;
    // At least one frame, as this is the divisor below and onFrame() decrements it before testing.
    _framesLeft = std::max(frames, 1U);
    _colour = channelsOf(from);
    const Channels goal = channelsOf(to);
    for (std::size_t i = 0; i < goal.size(); ++i)
        _step[i] = (goal[i] - _colour[i]) / _framesLeft;
    _onComplete = std::move(onComplete);
    engine::Engine::getInstance().addEventListener(engine::ENTER_FRAME, this, &StageTint::onFrame);
}

// Doubles keep fractional steps, such as 8.5 for 0 to 255 in 30 frames, and let a falling channel
// have a negative one.
StageTint::Channels StageTint::channelsOf(std::uint32_t colour) {
    return {static_cast<double>(extractRed(colour)), static_cast<double>(extractGreen(colour)),
            static_cast<double>(extractBlue(colour))};
}

void StageTint::onFrame() {
    auto& quenrel = engine::Engine::getInstance();
    for (std::size_t i = 0; i < _colour.size(); ++i)
        _colour[i] += _step[i];
    quenrel.stage().color = combineRGB(engine::toInt(_colour[0]), engine::toInt(_colour[1]), engine::toInt(_colour[2]));
    if (--_framesLeft > 0) return;

    // The listener and callback are cleared before the call, so that the callback can start
    // another move.
    quenrel.removeEventListeners(this);
    if (const auto onComplete = std::exchange(_onComplete, {})) attempt("Error changeStageColor", onComplete);
}

} // namespace framework
