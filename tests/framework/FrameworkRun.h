#pragma once

#include "engine/Application.h"
#include "engine/Window.h"
#include "framework/MorvaneGameFrameworkAddons.h"
#include "framework/MorvaneGameFrameworkAddonsEvents.h"
#include "framework/Text.h"
#include "framework/extensions/MorvaneTraceModule.h"
#include "platform/headless/HeadlessHost.h"
#include "platform/native/PictureFiles.h"

#include <gmock/gmock.h>

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

namespace framework {

using platform::Call;
using platform::Edition;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Rgba = std::array<std::uint8_t, 4>;
using Texts = std::vector<std::string>;

inline constexpr Rgba RED{255, 0, 0, 255};
inline constexpr Rgba GREEN{0, 255, 0, 255};
inline constexpr Rgba BLUE{0, 0, 255, 255};
inline constexpr Rgba CLEAR{0, 0, 0, 0};

inline constexpr const char* GAMES_URL = "https://assets.example/api/xml/mobile/games.xml";
inline constexpr const char* PROMO_URL = "https://assets.example/ads/mobile/com.test.game/promo.xml";

/// The left half in one colour and the right half in another.
inline platform::Picture halves(platform::Size size, Rgba left, Rgba right) {
    platform::Bytes pixels;
    for (int i = 0; i < size.width * size.height; ++i) {
        const Rgba& colour = i % size.width < size.width / 2 ? left : right;
        pixels.insert(pixels.end(), colour.begin(), colour.end());
    }
    return {size, std::move(pixels)};
}

inline platform::Picture plain(platform::Size size, Rgba colour = RED) {
    return halves(size, colour, colour);
}

inline Rgba pixelAt(const platform::Picture& picture, int x, int y) {
    const auto pixel = picture.pixels().subspan((static_cast<std::size_t>(y) * picture.width() + x) * 4);
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

/// The framework on the headless host, with no game on top of it.
class FrameworkRun {
public:
    explicit FrameworkRun(Edition edition = Edition::Desktop) : FrameworkRun({.edition = edition}) {}
    explicit FrameworkRun(platform::HeadlessOptions options) : host(std::move(options)) {}

    /// A new run, in which nothing has been started. The stores are those of the last one.
    void boot() {
        host.start([](platform::Host& given) { return std::make_unique<engine::Application>(given); });
        MorvaneTraceModule::instance().enableCategory(MorvaneTraceModule::SYSTEM);
    }

    /// Does what a game's main class does; no frame has passed when it returns.
    void launch() {
        boot();
        addons().ini("42", preroll, border,
                     parseXml(R"(
            <application xmlns="urn:test"><id>com.Test.Game</id><versionNumber>)" +
                              version + R"(</versionNumber>
            <initialWindow><aspectRatio>landscape</aspectRatio></initialWindow></application>)"),
                     scaleMode);
        engine::Engine::getInstance().launch();
        addons().setQuenrel(engine::Engine::getInstance());
    }

    /// Launches, lets the start-up loads end, and forgets the calls made so far.
    void start() {
        launch();
        settle();
        host.calls().clear();
    }

    void settle() { host.frames(30); }

    void serve(const std::string& address, std::string_view text) { host.setFile(address, platform::toBytes(text)); }
    void serve(const std::string& address, const platform::Picture& picture) {
        host.setFile(address, platform::encodePng(picture));
    }

    /// From now on the names of these events are appended to `events`.
    void hear(engine::EventDispatcher& source, std::initializer_list<engine::EventType<>> types) {
        for (const auto& type : types) {
            source.addEventListener(type, &listener, [this, type] { events.emplace_back(type.name); });
        }
    }

    Texts takeEvents() { return std::exchange(events, {}); }

    /// The calls to the outside since the last time, a line for each. An analytics event is "#" and its action.
    Texts takeCalls() {
        Texts lines;
        for (const Call& call : std::exchange(host.calls(), {})) {
            std::string line = call[0];
            for (std::size_t i = 1; i < call.size(); ++i)
                line += ' ' + call[i];
            lines.push_back(call[0] == "trackEvent" ? '#' + call[2] : line);
        }
        return lines;
    }

    void tap(engine::Point at) {
        for (const auto phase : {platform::PointerEvent::Phase::Down, platform::PointerEvent::Phase::Up}) {
            host.pointer({phase, at.x, at.y});
            host.frames();
        }
    }

    static engine::Stage& stage() { return engine::Engine::getInstance().stage(); }

    platform::HeadlessHost host;
    PrerollImage preroll;
    PrerollImage border;
    MorvaneGameFrameworkAddons::ScaleMode scaleMode = MorvaneGameFrameworkAddons::ScaleMode::SCALE_SHOW_ALL;
    std::string version = "1.1.9";
    engine::Trackable listener;
    Texts events;
};

} // namespace framework
