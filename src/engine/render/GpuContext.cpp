/*
 * Ties each GL name to the context generation it was made in. A `GlObject` shares ownership of the
 * `GpuContext`, so it can still ask about the generation when it is destroyed late.
 */
#include "engine/render/GpuContext.h"

#include "engine/Runtime.h"
#include "platform/Host.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

struct CurrentGpuContext : Singleton<CurrentGpuContext> {
    std::shared_ptr<GpuContext> context = std::make_shared<GpuContext>(host().graphics());
};

// `destroy` is a template argument, so the lambda captures nothing and converts to the plain
// function pointer that `Deleter` is.
template <auto generate, auto destroy>
GlObject generateGlObject() {
    GLuint name = 0;
    generate(1, &name);
    return {name, [](GLuint old) { destroy(1, &old); }};
}

} // namespace

const std::shared_ptr<GpuContext>& GpuContext::current() {
    return CurrentGpuContext::getInstance().context;
}

bool GpuContext::isUsable() const {
    return _graphics.isCurrent();
}

GlObject::GlObject(unsigned name, Deleter deleter)
    : _context(GpuContext::current()), _generation(_context->generation()), _name(name), _deleter(deleter) {}

GlObject::~GlObject() {
    // After a loss the same number may belong to a newer object, so a name of an old generation
    // must not be deleted.
    if (*this && _context->isUsable()) _deleter(_name);
}

// The old name moves into `other` and is deleted when that parameter dies.
GlObject& GlObject::operator=(GlObject other) noexcept {
    std::swap(_context, other._context);
    std::swap(_generation, other._generation);
    std::swap(_name, other._name);
    std::swap(_deleter, other._deleter);
    return *this;
}

GlObject GlObject::texture() {
    return generateGlObject<glGenTextures, glDeleteTextures>();
}

GlObject GlObject::buffer() {
    return generateGlObject<glGenBuffers, glDeleteBuffers>();
}

GlObject GlObject::framebuffer() {
    return generateGlObject<glGenFramebuffers, glDeleteFramebuffers>();
}

} // namespace engine
