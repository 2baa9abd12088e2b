/*
 * Runs the game on a Linux desktop. `run` builds one host, which hands itself to the application
 * factory and then loops: sleep until a frame is due, pass on SDL events, let the loader answer,
 * then step and draw. An exception or a call of `fail` ends up in `_failure`, which stops the loop
 * and is returned once the application is gone. The host is gone too before the error box is
 * shown.
 */
#include "platform/Address.h"
#include "platform/Application.h"
#include "platform/Host.h"
#include "platform/Services.h"
#include "platform/Settings.h"
#include "platform/common/Capabilities.h"
#include "platform/common/FramePacer.h"
#include "platform/common/HttpAnalytics.h"
#include "platform/common/OpenAlOutput.h"
#include "platform/common/SystemClock.h"
#include "platform/desktop/SdlWindow.h"
#include "platform/native/Files.h"
#include "platform/native/FolderStorage.h"
#include "platform/native/NativeLoader.h"
#include "platform/native/ProcessMemory.h"

#include <malloc.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

std::string_view environment(const char* name) {
    // An unset variable gives null, which a string_view must not be built from, so it reads as
    // empty.
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::filesystem::path savesFolder() {
    std::filesystem::path data = environment("XDG_DATA_HOME");
    // A relative path is ignored, and so is an unset variable, as the empty path is not absolute.
    // With HOME=/home/me the saves go to /home/me/.local/share/zarnholt.
    if (!data.is_absolute()) data = std::filesystem::path(environment("HOME")) / ".local/share";
    return data / "zarnholt";
}

std::string_view userLocale() {
    // The first one that is set and not empty wins, in the order of precedence that POSIX gives
    // them.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (!environment(name).empty()) return environment(name);
    return {};
}

/// Linux: an SDL window, OpenAL, the package beside the program and the stores in the user's data folder.
class DesktopHost final : public Host {
public:
    /// Plays until the window is closed. Gives what went wrong, if anything did.
    std::optional<std::string> run(const ApplicationFactory& makeApplication) {
        std::unique_ptr<Application> application;
        try {
            application = makeApplication(*this);
            while (!_quit && !_failure)
                turn(*application);
        } catch (const std::exception& error) {
            fail(std::string("The game has met an error: ") + error.what(), {});
        }
        // Cancelled while the application still exists, so that requests do not outlast what they
        // were made for.
        _loader.cancelAll();
        application.reset();
        return _failure;
    }

    const Settings& settings() const override { return _settings; }
    const Capabilities& capabilities() const override { return _capabilities; }
    const Clock& clock() const override { return _clock; }
    Random& random() override { return _random; }
    Window& window() override { return _window; }
    Graphics& graphics() override { return _window; }
    Loader& loader() override { return _loader; }
    Stores& stores() override { return _stores; }
    SoundOutput& sound() override { return _sound; }
    const Services& services() const override { return _services; }
    MemoryUse memory() const override { return processMemory(); }
    LoadProgress programLoad() const override { return {1, 1}; }

    void log(std::string_view line) override {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
    }

    bool openLink(std::string_view address) override {
        return isWebAddress(address) && SDL_OpenURL(std::string(address).c_str()) == 0;
    }

    // Later failures are logged but do not replace the first. The callback goes unused, because a
    // failure ends the loop.
    void fail(std::string_view message, std::function<void()>) override {
        log(message);
        if (!_failure) _failure = message;
    }

private:
    /// Sleeps until the next frame is due, then takes the input, answers requests and runs the frame.
    void turn(Application& application) {
        // Waiting answers skip the sleep. Rounding up keeps the loop from waking just before the
        // frame is due: 4.2 ms becomes 5.
        if (!_loader.hasAnswers()) SDL_Delay(static_cast<Uint32>(std::ceil(_pacer.timeUntilFrame(_clock.now()) * 1e3)));

        for (SDL_Event event; !_failure && SDL_PollEvent(&event);)
            handle(event, application);
        _loader.poll();

        const std::optional<double> step = _pacer.takeFrame(_clock.now());
        if (!step || _failure) return;
        application.frame(*step);
        // A minimised window skips the drawing, but the game has still moved on by the step.
        if (_failure || !_window.isCurrent() || _window.isMinimised()) return;
        application.draw();
        _window.present();
    }

    void handle(const SDL_Event& event, Application& application) {
        if (event.type == SDL_QUIT) _quit = true;
        if (const auto pointer = _window.toPointerEvent(event)) application.pointer(*pointer);
        if (event.type != SDL_WINDOWEVENT) return;

        switch (event.window.event) {
        case SDL_WINDOWEVENT_SIZE_CHANGED: application.resized(); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: setActive(true, application); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: setActive(false, application); break;
        default: break;
        }
    }

    void setActive(bool active, Application& application) {
        // Repeated focus events are dropped, so the application hears the two calls in turn,
        // starting with `deactivated` because `_active` begins true.
        if (active == _active) return;
        _active = active;
        _pacer.restart();
        active ? application.activated() : application.deactivated();
    }

    // Members are built in this order and destroyed in reverse, so whatever takes another member
    // must stay below it: `_analytics` below `_settings` and `_loader`, `_stores` below
    // `_storage`.
    Settings _settings = Settings::fromBuild();
    Capabilities _capabilities = installedCapabilities("LNX", "Linux", userLocale());
    SystemClock _clock;
    Random _random{freshSeed()};
    SdlWindow _window{programFolder() / "dep/icon.png"};
    NativeLoader _loader{programFolder()};
    FolderStorage _storage{savesFolder()};
    Stores _stores{_storage, [this](std::string_view line) { log(line); }};
    OpenAlOutput _sound{alcOpenDevice(nullptr)};
    HttpAnalytics _analytics{_settings, _loader};
    Services _services{.analytics = _analytics.ifConfigured()};

    FramePacer _pacer;
    std::optional<std::string> _failure;
    bool _active = true;
    bool _quit = false;
};

} // namespace

int run(const ApplicationFactory& makeApplication) {
    // Left to itself malloc raises this threshold, and the space that each decoded atlas took is never given back.
    constexpr int OWN_MAPPING_FROM = 1 << 20;
    // Blocks that malloc maps on their own, here from 1048576 bytes, go back to the system when
    // freed. Set before the host makes its first allocation.
    mallopt(M_MMAP_THRESHOLD, OWN_MAPPING_FROM);

    // The host is a temporary that dies at the end of this statement, which closes the window
    // before `leaveErrorBox` forks.
    const std::optional<std::string> failure = DesktopHost().run(makeApplication);
    if (!failure) return EXIT_SUCCESS;
    leaveErrorBox(*failure);
    return EXIT_FAILURE;
}

} // namespace platform
