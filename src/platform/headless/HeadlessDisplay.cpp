/*
 * Stands in for a window, with a size held in memory and, once `realise` is called, a real GL
 * context on an offscreen buffer. `loseContext` and `restoreContext` play through the loss of a
 * context: in between `realise` throws, and afterwards a context is made again if there had been
 * one. `readPixels` fetches what was drawn and needs that context to be current.
 */
#include "platform/headless/HeadlessDisplay.h"

#include "platform/common/Limits.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <algorithm>
#include <stdexcept>

namespace platform {

/// An OpenGL ES 2 context on a pixel buffer; it needs no display server. The EGL display is shared by the whole process
/// and stays initialised.
class HeadlessDisplay::OffscreenContext {
public:
    OffscreenContext() : _display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
        // clang-format off
        constexpr EGLint CONFIG[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT,
                                     EGL_RED_SIZE, 8, EGL_GREEN_SIZE, 8, EGL_BLUE_SIZE, 8, EGL_NONE};
        // clang-format on
        constexpr EGLint VERSION[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
        EGLint configs = 0;
        require(eglInitialize(_display, nullptr, nullptr), "eglInitialize");
        // The call succeeds even when no configuration matches, hence the test of the count.
        require(eglChooseConfig(_display, CONFIG, &_config, 1, &configs) && configs > 0, "eglChooseConfig");
        _context = eglCreateContext(_display, _config, EGL_NO_CONTEXT, VERSION);
        // Creating the context is the last step that can fail, so a throw leaves none behind; the
        // destructor would not run.
        require(_context != EGL_NO_CONTEXT, "eglCreateContext");
    }

    ~OffscreenContext() {
        // EGL puts off destroying a context or surface that is current, so they are released
        // first.
        if (eglGetCurrentContext() == _context)
            eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        eglDestroySurface(_display, _surface);
        eglDestroyContext(_display, _context);
    }

    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    void makeCurrent(Size size) {
        if (size != _size) {
            // A pixel buffer cannot change its size, so it is replaced, while the context keeps
            // its textures. If the old one is still current, it goes once the new one takes its
            // place.
            if (_surface != EGL_NO_SURFACE) eglDestroySurface(_display, _surface);
            const EGLint attributes[] = {EGL_WIDTH, size.width, EGL_HEIGHT, size.height, EGL_NONE};
            _surface = eglCreatePbufferSurface(_display, _config, attributes);
            _size = size;
        }
        require(eglMakeCurrent(_display, _surface, _surface, _context), "eglMakeCurrent");
    }

private:
    static void require(bool succeeded, const std::string& step) {
        if (!succeeded) throw std::runtime_error("No offscreen GL context: " + step + " failed");
    }

    EGLDisplay _display;
    EGLConfig _config = nullptr;
    EGLContext _context = EGL_NO_CONTEXT;
    EGLSurface _surface = EGL_NO_SURFACE;
    Size _size;
};

HeadlessDisplay::HeadlessDisplay(Size size) : screen(size), _size(size) {}

HeadlessDisplay::~HeadlessDisplay() = default;

bool HeadlessDisplay::acceptsTexture(Size size) {
    return std::max(size.width, size.height) <= PICTURE_SIDE_LIMIT && !(refusedTextures && refusedTextures(size));
}

void HeadlessDisplay::resize(Size size) {
    _size = size;
    // Before `realise` there is just the size to keep, and `realise` then uses it.
    if (_context) _context->makeCurrent(size);
}

void HeadlessDisplay::realise() {
    if (_lost) throw std::logic_error("Nothing can be drawn while the context is lost");
    if (!_context) _context = std::make_unique<OffscreenContext>();
    _context->makeCurrent(_size);
    _wasRealised = true;
}

void HeadlessDisplay::loseContext() {
    _context.reset();
    _lost = true;
}

void HeadlessDisplay::restoreContext() {
    _lost = false;
    // The new context is empty: textures and programs must be made again.
    if (_wasRealised) realise();
}

Picture HeadlessDisplay::readPixels() const {
    // Four bytes a pixel, as GL_RGBA writes them, also meet GL's default row alignment of 4, so
    // rows have no padding.
    const std::ptrdiff_t rowSize = std::ptrdiff_t{_size.width} * Picture::BYTES_PER_PIXEL;
    Bytes pixels(rowSize * _size.height);
    // 0 is the pixel buffer itself; drawing may have left another framebuffer bound.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, _size.width, _size.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());

    // GL counts rows from the bottom.
    const auto row = [&](int y) { return pixels.data() + y * rowSize; };
    // With 5 rows, 0 swaps with 4 and 1 with 3, and the middle one stays.
    for (int y = 0; y < _size.height / 2; ++y)
        std::swap_ranges(row(y), row(y + 1), row(_size.height - 1 - y));
    return {_size, std::move(pixels)};
}

} // namespace platform
