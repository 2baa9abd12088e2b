/*
 * Draws what the virtual texture() returns, so a subclass can choose the picture, over the quad's
 * rectangle.
 */
#include "engine/display/Image.h"

#include "engine/render/DrawList.h"

#include <stdexcept>

namespace engine {

Image::Image(TexturePtr texture) : Quad(0, 0) {
    // Comes first, as it rejects a null texture that readjustSize would dereference.
    setTexture(std::move(texture));
    readjustSize();
}

void Image::setTexture(TexturePtr texture) {
    if (!texture) throw std::invalid_argument("An image needs a texture");
    _texture = std::move(texture);
}

void Image::drawContent(DrawList& list, const DrawState& state) const {
    list.addTexture(*texture(), contentRect(), state, color);
}

} // namespace engine
