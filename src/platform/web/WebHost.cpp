/*
 * Runs the application in a browser page: one host owns the platform's services, hands the page's
 * events to the application and paces its frames. A timer advances the game and asks for an
 * animation frame, which draws it. Calls into the application pass through deliver, which turns an
 * exception into the error page and drops all work after a failure. Flags for a pending timer and
 * a pending drawing keep each to one at a time, and the chain of timers rests while the page is
 * hidden.
 */
#include "platform/Address.h"
#include "platform/Application.h"
#include "platform/Host.h"
#include "platform/Settings.h"
#include "platform/common/Capabilities.h"
#include "platform/common/FramePacer.h"
#include "platform/common/HttpAnalytics.h"
#include "platform/common/SystemClock.h"
#include "platform/web/Canvas.h"
#include "platform/web/FetchLoader.h"
#include "platform/web/LocalStorage.h"
#include "platform/web/PageServices.h"
#include "platform/web/WebSound.h"

#include <emscripten/emscripten.h>
#include <emscripten/heap.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>

namespace platform {
namespace {

std::string navigatorText(const char* name) {
    return val::global("navigator")[name].as<std::string>();
}

/// The browser. It calls us and never the other way round: frames come from a timer, so that their rate owes nothing to
/// the display's, and a frame is drawn when the display next asks for a picture.
class WebHost final : public Host {
public:
    // The application is made first because the handlers use it unchecked. If the factory throws,
    // _failed is set, and deliver and scheduleFrame then keep the empty pointer from being used.
    void start(const ApplicationFactory& makeApplication) {
        deliver([&] { _application = makeApplication(*this); });
        on("pointer", [this](const val& event) {
            _application->pointer({static_cast<PointerEvent::Phase>(event["phase"].as<int>()), event["x"].as<double>(),
                                   event["y"].as<double>(), event["id"].as<int>()});
        });
        on("visibility", [this](const val& visible) { setVisible(visible.as<bool>()); });
        on("context", [this](const val& restored) {
            _canvas.lost = !restored.as<bool>();
            _canvas.lost ? _application->contextLost() : _application->contextRestored();
        });
        // Set directly, since setVisible would report a change to the application. A page that
        // opens hidden gets no timer until its first visibility event.
        _visible = !val::global("document")["hidden"].as<bool>();
        scheduleFrame();
    }

    const Settings& settings() const override { return _settings; }
    const Capabilities& capabilities() const override { return _capabilities; }
    const Clock& clock() const override { return _clock; }
    Random& random() override { return _random; }
    Window& window() override { return _canvas; }
    Graphics& graphics() override { return _canvas; }
    Loader& loader() override { return _loader; }
    Stores& stores() override { return _stores; }
    SoundOutput& sound() override { return _sound; }
    const Services& services() const override { return _services; }
    // None of the program runs before all of it has arrived.
    LoadProgress programLoad() const override { return {1, 1}; }

    MemoryUse memory() const override {
        const std::size_t total = emscripten_get_heap_size();
        // sbrk(0) is the end of the heap's used part, so the first figure is the room above it.
        // Blocks freed below that end are not counted.
        return {total - reinterpret_cast<std::uintptr_t>(sbrk(0)), total};
    }

    void log(std::string_view line) override { val::global("console").call<void>("log", std::string(line)); }

    bool openLink(std::string_view address) override {
        return isWebAddress(address) && shell("links").call<bool>("open", std::string(address));
    }

    void fail(std::string_view message, std::function<void()> onButton) override {
        log(message);
        // Later failures are only logged, so the page keeps the first message and its button.
        if (std::exchange(_failed, true)) return;
        // The button does not go through deliver, which by now would drop its work.
        const val button = onButton ? makeCallback([onButton](const val&) { onButton(); }) : val::null();
        shell("errorPage").call<void>("show", std::string(message), button);
    }

private:
    void deliver(const std::function<void()>& work) {
        if (_failed) return;
        try {
            work();
        } catch (const std::exception& error) {
            fail(std::string("The game has met an error: ") + error.what(), {});
        }
    }

    void on(const char* event, std::function<void(const val&)> handler) {
        const auto delivered = [this, handler = std::move(handler)](const val& data) {
            // The inner function may refer to data, because deliver runs it before returning.
            deliver([&] { handler(data); });
        };
        shell("events").call<void>(event, makeCallback(delivered));
    }

    // A repeated state changes nothing. When the page hides, a timer already pending still fires,
    // but scheduleFrame then starts no other; when it shows again, this call takes the chain up.
    void setVisible(bool visible) {
        if (visible == _visible) return;
        _visible = visible;
        _pacer.restart();
        visible ? _application->activated() : _application->deactivated();
        scheduleFrame();
    }

    void scheduleFrame() {
        // The exchange stands last so that the flag is set only if a timer follows. Were it first,
        // a call on a hidden page would set it with no timer to clear it, and the frames would
        // never resume.
        if (_failed || !_visible || std::exchange(_frameScheduled, true)) return;
        // Rounded up, as the browser may cut off the fraction: 16.2 ms cut to 16 would wake us
        // before the frame is due, while 17 does not.
        const double milliseconds = std::ceil(_pacer.timeUntilFrame(_clock.now()) * 1e3);
        emscripten_set_timeout([](void* host) { static_cast<WebHost*>(host)->onTimer(); }, milliseconds, this);
    }

    void onTimer() {
        // Cleared before the call at the end, which would otherwise take this timer for a pending
        // one. A timer that finds no frame due just schedules the next.
        _frameScheduled = false;
        if (const std::optional<double> step = _pacer.takeFrame(_clock.now())) {
            deliver([&] { _application->frame(*step); });
            scheduleDraw();
        }
        scheduleFrame();
    }

    void scheduleDraw() {
        // Several game frames may pass before the display asks for a picture; they share one
        // request, which draws the latest state.
        if (std::exchange(_drawScheduled, true)) return;
        emscripten_request_animation_frame(
            [](double, void* host) {
                static_cast<WebHost*>(host)->onAnimationFrame();
                return EM_FALSE;
            },
            this);
    }

    void onAnimationFrame() {
        _drawScheduled = false;
        deliver([this] {
            // The application hears of a new size before it draws, so that the picture fits the
            // page as it is now.
            if (_canvas.fitPage()) _application->resized();
            if (_canvas.isCurrent()) _application->draw();
        });
    }

    // The order of these members matters, as each is built from those above it: _deliver comes
    // before the loader, page and portal, _settings before the portal and analytics, _storage
    // before _stores, and _services after all whose pointers it takes.
    Deliver _deliver = [this](const std::function<void()>& work) { deliver(work); };
    Settings _settings = Settings::fromBuild();
    Capabilities _capabilities = browserCapabilities(navigatorText("platform"), navigatorText("language"));
    SystemClock _clock;
    Random _random{freshSeed()};
    Canvas _canvas;
    FetchLoader _loader{_deliver};
    LocalStorage _storage;
    Stores _stores{_storage, [this](std::string_view line) { log(line); }};
    WebSound _sound;
    WebPage _page{_deliver};
    WebPortal _portal{_settings.portalPackage, _deliver};
    HttpAnalytics _analytics{_settings, _loader};
    Services _services{.page = &_page, .portal = _portal.ifPresent(), .analytics = _analytics.ifConfigured()};

    // Empty until start has run the factory.
    std::unique_ptr<Application> _application;
    FramePacer _pacer;
    bool _visible = true;
    bool _failed = false;
    bool _frameScheduled = false;
    bool _drawScheduled = false;
};

} // namespace

int run(const ApplicationFactory& makeApplication) {
    // The host outlives main() and ends with the page.
    (new WebHost)->start(makeApplication);
    return EXIT_SUCCESS;
}

} // namespace platform
