/*
 * Provides the engine tests with a running engine on a headless host and with small helpers for
 * pictures and logs. The constructor starts the application, launches the engine, lets the host
 * run and then starts the engine, so a test body finds the stage ready. Callbacks from note()
 * write into the log, which tests compare as a whole.
 */
#pragma once

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/render/Texture.h"
#include "platform/headless/HeadlessHost.h"

#include <gmock/gmock.h>

#include <array>
#include <string>
#include <vector>

namespace engine {

using Rgba = std::array<std::uint8_t, 4>;
using Log = std::vector<std::string>;

inline platform::Picture plainPicture(platform::Size size, Rgba color = {255, 255, 255, 255}) {
    platform::Bytes pixels;
    for (int i = 0; i < size.width * size.height; ++i)
        pixels.insert(pixels.end(), color.begin(), color.end());
    return {size, std::move(pixels)};
}

inline TexturePtr plainTexture(platform::Size size, Rgba color = {255, 255, 255, 255}) {
    return Texture::fromPicture(plainPicture(size, color));
}

inline Rgba pixelAt(const platform::Picture& picture, int x, int y) {
    // Four bytes per pixel, row by row: in a picture 200 wide, (5, 1) starts at (200 + 5) * 4 =
    // 820. The point must lie inside the picture.
    const auto pixel = picture.pixels().subspan((static_cast<std::size_t>(y) * picture.width() + x) * 4);
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

/// A started engine with an empty stage of 200 x 100, on the headless host.
class EngineFixture : public testing::Test {
protected:
    using Phase = platform::PointerEvent::Phase;

    EngineFixture() {
        machine.start([](platform::Host& given) { return std::make_unique<Application>(given); });
        Engine::getInstance().launch();
        machine.frames();
        Engine::getInstance().start();
    }

    static Stage& stage() { return Engine::getInstance().stage(); }

    void pointer(Phase phase, Point at, int id = 0) {
        machine.pointer({phase, at.x, at.y, id});
        // Runs the host after the event, so its effects can be checked on return.
        machine.frames();
    }

    /// A callback that writes `entry` into the log.
    auto note(std::string entry) {
        // The entry is copied on each call, so one callback can fire repeatedly.
        return [this, entry = std::move(entry)] { log.push_back(entry); };
    }

    platform::HeadlessHost machine{{.size = {200, 100}}};
    Trackable listener;
    Log log;
};

} // namespace engine
