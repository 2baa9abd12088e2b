#pragma once

#include "platform/Host.h"

#include <emscripten/html5.h>

namespace platform {

/// The canvas that fills the page, with its WebGL context.
class Canvas final : public Window, public Graphics {
public:
    Canvas() { fitPage(); }

    Size drawableSize() const override { return _size; }
    Size screenSize() const override;
    double pixelRatio() const override { return emscripten_get_device_pixel_ratio(); }
    void setCursor(Cursor cursor) override;

    bool createContext() override;
    std::string contextError() const override { return _context ? "" : "this browser gives no WebGL"; }
    bool isCurrent() const override;
    bool acceptsTexture(Size size) override;

    /// Gives the canvas one pixel for each that it covers on the screen. True when that changed its size, which also
    /// blanks it.
    bool fitPage();

    /// From the browser's word of a loss until its word of the return.
    bool lost = false;

private:
    Size _size;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE _context = 0;
    int _maxTextureSide = 0;
};

} // namespace platform
