#pragma once

#include "engine/core/Trackable.h"
#include "platform/Picture.h"

#include <array>
#include <cstdint>
#include <functional>

namespace framework {

/// Moves the colour of the engine's stage, which fills the bands around the picture, in equal steps.
class StageTint : public engine::Trackable {
public:
    static constexpr unsigned DEFAULT_FRAMES = 30;

    static constexpr unsigned extractRed(std::uint32_t colour) { return (colour >> 16) & 0xFF; }
    static constexpr unsigned extractGreen(std::uint32_t colour) { return (colour >> 8) & 0xFF; }
    static constexpr unsigned extractBlue(std::uint32_t colour) { return colour & 0xFF; }
    static constexpr std::uint32_t combineRGB(unsigned red, unsigned green, unsigned blue) {
        return red << 16 | green << 8 | blue;
    }
    /// The mean of a grid of 5 x 5 pixels.
    static std::uint32_t getColorAverage(const platform::Picture& picture);

    /// Stops a move that is under way where it stands.
    void changeStageColor(std::uint32_t from, std::uint32_t to, unsigned frames, std::function<void()> onComplete);

private:
    using Channels = std::array<double, 3>;

    static Channels channelsOf(std::uint32_t colour);
    void onFrame();

    Channels _colour{};
    Channels _step{};
    unsigned _framesLeft = 0;
    std::function<void()> _onComplete;
};

} // namespace framework
