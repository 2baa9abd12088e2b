#pragma once

#include "engine/core/Trackable.h"
#include "engine/render/GpuContext.h"
#include "engine/render/Texture.h"

#include <optional>

namespace engine {

/// The GL texture behind any number of Textures. It goes to the GPU as soon as there is a context, and again after the
/// context was lost. A picture that is not decoded yet waits until it is drawn or its turn comes in `uploadNext`, so
/// that the atlases are decoded behind the first screen's fade rather than before it.
class GpuImage : public Trackable {
public:
    /// Throws TextureRefused.
    GpuImage(platform::Picture picture, PictureReloader reloader);

    /// A transparent image to write or draw into. It comes back transparent after a lost context.
    static std::shared_ptr<GpuImage> blank(platform::Size size);

    /// Uploads the image that has waited longest, if there is one.
    static void uploadNext();

    platform::Size size() const { return _size; }

    /// Makes this the bound texture. False while its pixels are not to be had.
    bool bind();
    unsigned name() const { return _texture.name(); }

    /// Replaces the pixels from (x, y) on.
    void write(int x, int y, const platform::Picture& patch);

private:
    void upload();
    void reload();

    platform::Size _size;
    std::optional<platform::Picture> _picture;
    PictureReloader _reloader;
    GlObject _texture;
    bool _isReloading = false;
};

} // namespace engine
