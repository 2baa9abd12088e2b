/*
 * Asks the page's script for sizes and keeps one WebGL context for the canvas. The context is made
 * on first need, by createContext itself or through acceptsTexture, and its texture limit is read
 * once at that time.
 */
#include "platform/web/Canvas.h"

#include "platform/web/Script.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace platform {
namespace {

constexpr const char* CANVAS = "#canvas";

Size askForSize(const char* question) {
    const val size = shell("display").call<val>(question);
    return {size["width"].as<int>(), size["height"].as<int>()};
}

} // namespace

Size Canvas::screenSize() const {
    return askForSize("screenSize");
}

void Canvas::setCursor(Cursor cursor) {
    shell("display").call<void>("showHand", cursor == Cursor::Hand);
}

bool Canvas::createContext() {
    if (_context) return true;

    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = false;
    attributes.depth = false;
    attributes.antialias = false;
    attributes.enableExtensionsByDefault = false;
    // Failure may come back as a negative code; clamping it to 0 lets a plain test of `_context`
    // tell.
    _context = std::max(0, emscripten_webgl_create_context(CANVAS, &attributes));
    if (!_context) return false;

    // GL calls act on the current context, so this precedes the query.
    emscripten_webgl_make_context_current(_context);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &_maxTextureSide);
    return true;
}

bool Canvas::isCurrent() const {
    // The browser's word of a loss comes some time after the loss itself.
    return _context && !lost && !emscripten_is_webgl_context_lost(_context);
}

bool Canvas::acceptsTexture(Size size) {
    // The context comes first, because the limit is 0 until it exists. With a limit of 4096, 4096
    // by 100 fits and 4097 by 1 does not.
    return createContext() && std::max(size.width, size.height) <= _maxTextureSide;
}

bool Canvas::fitPage() {
    const Size size = askForSize("coveredSize");
    if (size == _size) return false;
    _size = size;
    emscripten_set_canvas_element_size(CANVAS, size.width, size.height);
    return true;
}

} // namespace platform
