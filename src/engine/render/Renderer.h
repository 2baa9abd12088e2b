#pragma once

#include "engine/Runtime.h"
#include "engine/render/DrawList.h"
#include "engine/render/GpuContext.h"
#include "platform/Picture.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

class DisplayObject;

/// Draws display lists with OpenGL ES 2, and so with WebGL. Everything here needs a usable GpuContext.
class Renderer : public Singleton<Renderer> {
public:
    /// Starts a picture of `size` pixels in the bound framebuffer, cleared to `rgb`.
    void beginFrame(platform::Size size, std::uint32_t rgb);

    /// Draws `root` under `transform`, inside `clip` (pixels from the top left).
    void draw(const DisplayObject& root, const Matrix& transform, const Rect& clip);

    /// The two halves of drawing a list. After one `upload` it can be submitted any number of times.
    void upload(const DrawList& list);
    void submit(const DrawList& list);

    /// Runs `paint` with an image of `size` as the framebuffer, and reads the result back.
    platform::Picture capture(platform::Size size, const std::function<void()>& paint);

    /// Since `beginFrame`.
    int drawCalls() const { return _drawCalls; }

private:
    struct Program {
        GlObject object;
        int pixelToClip = -1;
        int colorWeights = -1;
        int colorOffset = -1;
    };

    static Program link(const char* fragmentSource);
    void createObjects();
    void use(const DrawList::Batch& batch) const;
    /// False while one of them is still on its way back after a lost context.
    bool bindImages(const DrawList::Batch& batch) const;
    void drawQuads(std::size_t first, std::size_t count);

    Program _single;
    Program _mixed;
    Program _filtered;
    GlObject _vertices;
    GlObject _indices;
    std::shared_ptr<GpuImage> _white;

    DrawList _list;
    platform::Size _size;
    int _drawCalls = 0;
};

} // namespace engine
