#pragma once

#include "platform/Application.h"
#include "platform/Host.h"
#include "platform/common/Handle.h"

#include <SDL.h>

#include <map>

namespace platform {

/// The game's resizable window with its GL context. When the machine gives no window, `createContext` says so.
class SdlWindow final : public Window, public Graphics {
public:
    explicit SdlWindow(const std::string& iconFile);
    ~SdlWindow() override;

    Size drawableSize() const override;
    Size screenSize() const override;
    double pixelRatio() const override;
    void setCursor(Cursor cursor) override;

    bool createContext() override;
    std::string contextError() const override { return _error; }
    bool isCurrent() const override { return _context != nullptr; }
    bool acceptsTexture(Size size) override;

    /// What a mouse or finger event means in pixels of the drawable; nothing for other events.
    std::optional<PointerEvent> toPointerEvent(const SDL_Event& event);
    bool isMinimised() const;
    void present();

private:
    struct Video {
        Video();
        ~Video() { SDL_Quit(); }

        bool started = false;
    };

    PointerEvent mouseEvent(PointerEvent::Phase phase, int x, int y) const;
    PointerEvent fingerEvent(PointerEvent::Phase phase, const SDL_TouchFingerEvent& finger);

    Video _video;
    Handle<SDL_Window, SDL_DestroyWindow> _window;
    Handle<void, SDL_GL_DeleteContext> _context;
    Handle<SDL_Cursor, SDL_FreeCursor> _hand;
    Cursor _cursor = Cursor::Arrow;
    int _maxTextureSide = 0;
    std::string _error;
    std::map<SDL_FingerID, int> _fingers;
    int _lastFingerId = 0;
};

/// Shows the message from a process of its own, so that a failed game ends at once even when nobody is there to press
/// OK. Call it once the window is gone: two processes cannot share a connection to the display.
void leaveErrorBox(const std::string& message);

} // namespace platform
