#pragma once

#include "engine/display/Quad.h"
#include "engine/render/Texture.h"

namespace engine {

/// Shows a texture. It has the size of its first texture, trimmed-away margin included.
class Image : public Quad {
public:
    explicit Image(TexturePtr texture);

    virtual const TexturePtr& texture() const { return _texture; }
    /// Keeps the image's size; `readjustSize` takes that of the new texture.
    void setTexture(TexturePtr texture);
    void readjustSize() { _size = {_texture->width(), _texture->height()}; }

protected:
    void drawContent(DrawList& list, const DrawState& state) const override;

private:
    TexturePtr _texture;
};

} // namespace engine
