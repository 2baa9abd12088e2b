#pragma once

#include "platform/Host.h"

#include <memory>

namespace platform {

/// A window that nobody sees. It claims a GL context at once but makes the real one, offscreen, only when told to.
class HeadlessDisplay final : public Window, public Graphics {
public:
    explicit HeadlessDisplay(Size size);
    ~HeadlessDisplay() override;

    Size drawableSize() const override { return _size; }
    Size screenSize() const override { return screen; }
    double pixelRatio() const override { return 1; }
    void setCursor(Cursor wanted) override { cursor = wanted; }

    bool createContext() override { return !contextRefused; }
    std::string contextError() const override { return contextRefused ? "the context was refused" : ""; }
    bool isCurrent() const override { return _context != nullptr; }
    bool acceptsTexture(Size size) override;

    void resize(Size size);
    /// Makes the real context unless there is one, and makes it the thread's current. Throws when EGL gives none.
    void realise();
    /// Destroys the real context with everything in it.
    void loseContext();
    void restoreContext();
    Picture readPixels() const;

    Size screen;
    Cursor cursor = Cursor::Arrow;
    bool contextRefused = false;
    std::function<bool(Size)> refusedTextures;

private:
    class OffscreenContext;

    Size _size;
    std::unique_ptr<OffscreenContext> _context;
    bool _wasRealised = false;
    bool _lost = false;
};

} // namespace platform
