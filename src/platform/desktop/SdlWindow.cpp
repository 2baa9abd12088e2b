/*
 * Opens the game's window through SDL and turns its mouse and touch input into positions in
 * drawable pixels. The constructor makes the window but no GL context; `createContext` makes that
 * on demand, and `acceptsTexture` calls it too. Trouble in either leaves its reason in `_error`.
 * Positions and screen sizes are scaled by `drawableSize` or `pixelRatio`, since SDL may count in
 * units larger than a pixel.
 */
#include "platform/desktop/SdlWindow.h"

#include <GLES2/gl2.h>
#include <SDL_image.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace platform {
namespace {

constexpr const char* TITLE = "Zarnholt";
constexpr Size NATURAL_SIZE = {1024, 768};
constexpr Size SMALLEST_SIZE = {320, 240};

/// The natural size, shrunk to fit a small screen and grown on one where it would look lost.
Size startingSize() {
    constexpr double LEAST_SHARE_OF_SCREEN = 0.7;
    SDL_Rect screen{};
    if (SDL_GetDisplayUsableBounds(0, &screen) != 0) return NATURAL_SIZE;

    const double fit = std::min(1.0 * screen.w / NATURAL_SIZE.width, 1.0 * screen.h / NATURAL_SIZE.height);
    // A screen of 800 x 600 gives a fit of 0.78 and a window of 800 x 600. At 1920 x 1080 the fit
    // is 1.41, 70% of it is below 1, and the natural size stays. At 2560 x 1440 the fit is 1.875,
    // and the scale of 1.3125 gives 1344 x 1008.
    const double scale = std::max(std::min(1.0, fit), fit * LEAST_SHARE_OF_SCREEN);
    return {static_cast<int>(std::lround(NATURAL_SIZE.width * scale)),
            static_cast<int>(std::lround(NATURAL_SIZE.height * scale))};
}

/// Without a display SDL falls back to a driver that shows nothing, which only somebody who asked for it wants.
bool fellBackToNoDisplay() {
    // SDL gives null here before video has started, so the caller checks `started` first.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

/// Waiting for the display avoids tearing, but a slow display would slow the game down.
void chooseSwapInterval(SDL_Window* window) {
    constexpr int LEAST_REFRESH_RATE = 50;
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
    SDL_GL_SetSwapInterval(mode.refresh_rate >= LEAST_REFRESH_RATE ? 1 : 0);
}

} // namespace

SdlWindow::Video::Video() {
    // Otherwise SDL would report a touch a second time as a mouse event. The hints come before
    // SDL_Init so that they hold from the start.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    started = SDL_Init(SDL_INIT_VIDEO) == 0;
}

SdlWindow::SdlWindow(const std::string& iconFile) {
    if (!_video.started || fellBackToNoDisplay()) {
        _error = _video.started ? "There is no display." : SDL_GetError();
        return;
    }
    // SDL chooses the window's pixel format from these attributes, so they must be set before the
    // window is created.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    const Size size = startingSize();
    _window.reset(SDL_CreateWindow(TITLE, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!_window) {
        _error = SDL_GetError();
        return;
    }
    SDL_SetWindowMinimumSize(_window.get(), SMALLEST_SIZE.width, SMALLEST_SIZE.height);
    // An icon that cannot be loaded is left out. SDL copies the pixels, so the surface may go at
    // the end of this statement.
    if (const Handle<SDL_Surface, SDL_FreeSurface> icon{IMG_Load(iconFile.c_str())})
        SDL_SetWindowIcon(_window.get(), icon.get());
    _hand.reset(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND));
}

SdlWindow::~SdlWindow() = default;

Size SdlWindow::drawableSize() const {
    Size size = NATURAL_SIZE;
    if (_window) SDL_GL_GetDrawableSize(_window.get(), &size.width, &size.height);
    return size;
}

Size SdlWindow::screenSize() const {
    SDL_DisplayMode mode{};
    if (!_window || SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode) != 0)
        return drawableSize();
    return {static_cast<int>(mode.w * pixelRatio()), static_cast<int>(mode.h * pixelRatio())};
}

double SdlWindow::pixelRatio() const {
    int width = 0;
    if (_window) SDL_GetWindowSize(_window.get(), &width, nullptr);
    // A drawable 2048 wide in a window 1024 wide gives 2. The test also avoids a division by zero
    // when there is no window.
    return width > 0 ? 1.0 * drawableSize().width / width : 1;
}

void SdlWindow::setCursor(Cursor cursor) {
    if (cursor == _cursor || !_hand) return;
    _cursor = cursor;
    SDL_SetCursor(cursor == Cursor::Hand ? _hand.get() : SDL_GetDefaultCursor());
}

bool SdlWindow::createContext() {
    // A second call keeps the context it has. Without a window this gives false, and `_error`
    // still holds the constructor's reason.
    if (_context || !_window) return isCurrent();
    _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context) {
        _error = SDL_GetError();
        return false;
    }
    // Creating the context made it current, which both the swap interval and the GL query need.
    chooseSwapInterval(_window.get());
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &_maxTextureSide);
    return true;
}

bool SdlWindow::acceptsTexture(Size size) {
    return createContext() && std::max(size.width, size.height) <= _maxTextureSide;
}

std::optional<PointerEvent> SdlWindow::toPointerEvent(const SDL_Event& event) {
    using Phase = PointerEvent::Phase;
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT) return {};
        return mouseEvent(event.button.state == SDL_PRESSED ? Phase::Down : Phase::Up, event.button.x, event.button.y);
    case SDL_MOUSEMOTION:
        return mouseEvent(event.motion.state & SDL_BUTTON_LMASK ? Phase::Move : Phase::Hover, event.motion.x,
                          event.motion.y);
    case SDL_FINGERDOWN: return fingerEvent(Phase::Down, event.tfinger);
    case SDL_FINGERMOTION: return fingerEvent(Phase::Move, event.tfinger);
    case SDL_FINGERUP: return fingerEvent(Phase::Up, event.tfinger);
    default: return {};
    }
}

PointerEvent SdlWindow::mouseEvent(PointerEvent::Phase phase, int x, int y) const {
    const double ratio = pixelRatio();
    return {phase, x * ratio, y * ratio};
}

PointerEvent SdlWindow::fingerEvent(PointerEvent::Phase phase, const SDL_TouchFingerEvent& finger) {
    // SDL may use a finger's id again, so each touch gets a number of its own: finger 7 first goes
    // down as 1, and after it is lifted comes down as 2. A finger that was not seen going down
    // gets one as well.
    if (phase == PointerEvent::Phase::Down || !_fingers.contains(finger.fingerId))
        _fingers[finger.fingerId] = ++_lastFingerId;
    const int id = _fingers[finger.fingerId];
    if (phase == PointerEvent::Phase::Up) _fingers.erase(finger.fingerId);

    const Size size = drawableSize();
    // SDL gives fingers as shares of the window: 0.5 across a drawable 1024 wide is 512.
    return {phase, double{finger.x} * size.width, double{finger.y} * size.height, id};
}

bool SdlWindow::isMinimised() const {
    return _window && (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

void SdlWindow::present() {
    SDL_GL_SwapWindow(_window.get());
}

void leaveErrorBox(const std::string& message) {
    // The parent returns, and so does a failed fork, which gives -1; then no box appears.
    if (fork() != 0) return;

    // Whoever reads our output waits until the last process has let go of it.
    const int nowhere = open("/dev/null", O_RDWR);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        dup2(nowhere, stream);
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, TITLE, message.c_str(), nullptr);
    // Plain exit would run the exit handlers and flush the output buffers copied from the parent a
    // second time.
    _exit(EXIT_SUCCESS);
}

} // namespace platform
