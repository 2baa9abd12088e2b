#pragma once

#include <memory>
#include <utility>

namespace platform {
class Graphics;
}

namespace engine {

/// The run's GL context. Each loss begins a new generation, which tells GL objects that their names have become void.
class GpuContext {
public:
    explicit GpuContext(platform::Graphics& graphics) : _graphics(graphics) {}

    static const std::shared_ptr<GpuContext>& current();

    bool isUsable() const;
    int generation() const { return _generation; }
    void markLost() { ++_generation; }

private:
    platform::Graphics& _graphics;
    int _generation = 0;
};

/// Owns the name of one GL object. It reads as empty after the context was lost, and is then not deleted.
class GlObject {
public:
    using Deleter = void (*)(unsigned name);

    GlObject() = default;
    GlObject(unsigned name, Deleter deleter);
    ~GlObject();
    GlObject(GlObject&&) noexcept = default;
    GlObject& operator=(GlObject other) noexcept;

    static GlObject texture();
    static GlObject buffer();
    static GlObject framebuffer();

    explicit operator bool() const { return _context && _context->generation() == _generation; }
    unsigned name() const { return _name; }

private:
    std::shared_ptr<GpuContext> _context;
    int _generation = 0;
    unsigned _name = 0;
    Deleter _deleter = nullptr;
};

} // namespace engine
