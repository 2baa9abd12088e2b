/*
 * Turns a display tree into GL draw calls. `draw` lets the tree fill `_list`, `upload` copies the
 * quads into the vertex buffer, and `submit` walks the batches, choosing a program, binding images
 * and drawing for each. `beginFrame` has to come before, as it creates the GL objects and sets the
 * `_size` that `submit` uses to turn coordinates upside down. `submit` relies on bindings it does
 * not make itself: the vertex buffer from `upload` and the index buffer from `createObjects`.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Numbers.h"
#include "engine/display/DisplayObject.h"
#include "engine/render/GpuImage.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

// `link` gives these numbers to the inputs of every program, so the arrays enabled once in
// `createObjects` suit all three.
enum Attribute : GLuint { POSITION, TEXTURE_POSITION, TINT };

// Two triangles that share the diagonal from top right (1) to bottom left (2).
constexpr std::array<GLushort, 6> QUAD_INDICES{0, 1, 2, 1, 3, 2};
/// All that 16-bit indices can reach.
constexpr std::size_t MAX_QUADS_PER_CALL = 16384;

// Pixels count down from the top left, while clip space runs from -1 to 1 and upwards. In a target
// of 800 x 600, pixel (400, 150) becomes 400 * 2 / 800 - 1 = 0 and 150 * -2 / 600 + 1 = 0.5.
constexpr const char* VERTEX_SHADER = R"(
attribute vec2 position;
attribute vec3 texturePosition;
attribute vec4 tint;
uniform vec2 pixelToClip;
varying vec3 uv;
varying vec4 color;
void main() {
    uv = texturePosition;
    color = tint;
    gl_Position = vec4(position * pixelToClip + vec2(-1.0, 1.0), 0.0, 1.0);
})";

// Medium precision cannot address single texels of a 4096 px atlas.
constexpr const char* FRAGMENT_PRELUDE = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D images[4];
varying vec3 uv;
varying vec4 color;
vec4 fromAnyImage() {
    if (uv.z < 0.5) return texture2D(images[0], uv.xy);
    if (uv.z < 1.5) return texture2D(images[1], uv.xy);
    if (uv.z < 2.5) return texture2D(images[2], uv.xy);
    return texture2D(images[3], uv.xy);
}
)";
// The sampler array and the chain of tests above are written out for four images, as is `UNITS` in
// `link`. The slot arrives as an interpolated float, hence the limits halfway between: slot 2
// passes 0.5 and 1.5 and stops at 2.5.
static_assert(DrawList::MAX_IMAGES == 4);

// Ignores the slot, so it suits only batches with a single image, whose slot is 0.
constexpr const char* SINGLE_SHADER = "void main() { gl_FragColor = texture2D(images[0], uv.xy) * color; }";
constexpr const char* MIXED_SHADER = "void main() { gl_FragColor = fromAnyImage() * color; }";

// The matrix works on plain colours, so alpha is divided out first and multiplied in again at the
// end. The lower limit of 0.001 avoids a division by zero where the pixel is transparent.
constexpr const char* FILTER_SHADER = R"(
uniform mat4 colorWeights;
uniform vec4 colorOffset;
void main() {
    vec4 source = fromAnyImage() * color;
    source.rgb /= max(source.a, 0.001);
    vec4 result = clamp(source * colorWeights + colorOffset, 0.0, 1.0);
    gl_FragColor = vec4(result.rgb * result.a, result.a);
})";

// The compile status is not asked for here: a shader that failed to compile makes the program fail
// to link, which `link` checks.
GlObject compileShader(GLenum kind, const std::string& source) {
    GlObject shader(glCreateShader(kind), glDeleteShader);
    const char* text = source.c_str();
    glShaderSource(shader.name(), 1, &text, nullptr);
    glCompileShader(shader.name());
    return shader;
}

void pointAttribute(Attribute attribute, GLint components, GLenum type, std::size_t offset) {
    // GL takes an offset into the bound buffer in the guise of a pointer.
    const auto* pointer = reinterpret_cast<const void*>(offset); // NOLINT(performance-no-int-to-ptr)
    // Bytes are normalised, so that a tint of 255 reaches the shader as 1.0; floats pass
    // unchanged.
    glVertexAttribPointer(attribute, components, type, type == GL_UNSIGNED_BYTE, sizeof(Vertex), pointer);
}

template <class T>
GLsizeiptr byteSize(std::size_t count) {
    return static_cast<GLsizeiptr>(count * sizeof(T));
}

} // namespace

void Renderer::beginFrame(platform::Size size, std::uint32_t rgb) {
    // True for the first frame and again after a lost context, when `_vertices` reads as empty.
    if (!_vertices) createObjects();
    _size = size;
    _drawCalls = 0;

    const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255; };
    glViewport(0, 0, size.width, size.height);
    // Clearing obeys the scissor, and the last `submit` left its own switched on.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(channel(16), channel(8), channel(0), 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Renderer::draw(const DisplayObject& root, const Matrix& transform, const Rect& clip) {
    _list.begin(clip, transform.d);
    root.draw(_list, {transform});
    if (_list.batches().empty()) return;
    upload(_list);
    submit(_list);
}

void Renderer::upload(const DrawList& list) {
    glBindBuffer(GL_ARRAY_BUFFER, _vertices.name());
    glBufferData(GL_ARRAY_BUFFER, byteSize<DrawList::Corners>(list.quads().size()), list.quads().data(),
                 GL_STREAM_DRAW);
}

void Renderer::submit(const DrawList& list) {
    const Rect& clip = list.clip();
    glEnable(GL_SCISSOR_TEST);
    // GL measures the scissor box from the bottom left. In a target 600 high, a clip from y 100 to
    // 300 starts at 600 - 300 = 300.
    glScissor(toInt(clip.x), _size.height - toInt(clip.bottom()), toInt(clip.width), toInt(clip.height));

    std::size_t first = 0;
    for (const DrawList::Batch& batch : list.batches()) {
        use(batch);
        if (bindImages(batch)) drawQuads(first, batch.quadCount);
        // Also for a batch that was skipped, or the later ones would draw the wrong quads.
        first += batch.quadCount;
    }
}

// Sets neither the viewport nor `_size`; a `beginFrame` inside `paint` does that.
platform::Picture Renderer::capture(platform::Size size, const std::function<void()>& paint) {
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    const auto target = GpuImage::blank(size);
    // Uploads the blank image if that is still to be done, so that `name` below has a texture to
    // give.
    target->bind();
    const GlObject framebuffer = GlObject::framebuffer();
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target->name(), 0);
    paint();

    const std::ptrdiff_t rowSize = std::ptrdiff_t{size.width} * platform::Picture::BYTES_PER_PIXEL;
    platform::Bytes pixels(static_cast<std::size_t>(rowSize * size.height));
    glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // Only after the pixels were read, since `glReadPixels` takes them from the bound framebuffer.
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));

    // GL hands the rows over from the bottom up.
    const auto row = [&](int index) { return pixels.begin() + index * rowSize; };
    // Of five rows, 0 and 4 change places, then 1 and 3; row 2 stays.
    for (int top = 0, bottom = size.height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(row(top), row(top + 1), row(bottom));
    return {size, std::move(pixels)};
}

Renderer::Program Renderer::link(const char* fragmentSource) {
    // Both shader objects are deleted on return, but GL keeps attached shaders for as long as the
    // program needs them.
    const GlObject vertexShader = compileShader(GL_VERTEX_SHADER, VERTEX_SHADER);
    const GlObject fragmentShader = compileShader(GL_FRAGMENT_SHADER, std::string(FRAGMENT_PRELUDE) + fragmentSource);
    const GLuint name = glCreateProgram();
    GlObject program(name, glDeleteProgram);
    glAttachShader(name, vertexShader.name());
    glAttachShader(name, fragmentShader.name());
    // Locations take effect only at the next link, so they must be set before it.
    glBindAttribLocation(name, POSITION, "position");
    glBindAttribLocation(name, TEXTURE_POSITION, "texturePosition");
    glBindAttribLocation(name, TINT, "tint");
    glLinkProgram(name);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &isLinked);
    // In a lost context the status says nothing about the shaders, so that is no reason to throw.
    if (!isLinked && GpuContext::current()->isUsable()) {
        std::array<char, 1024> log{};
        glGetProgramInfoLog(name, log.size(), nullptr, log.data());
        throw std::runtime_error(std::string("The graphics driver refuses our shaders: ") + log.data());
    }
    constexpr std::array<GLint, DrawList::MAX_IMAGES> UNITS{0, 1, 2, 3};
    glUseProgram(name);
    // Sampler n reads texture unit n, where `bindImages` puts slot n. The setting stays with the
    // program, so once is enough.
    glUniform1iv(glGetUniformLocation(name, "images"), UNITS.size(), UNITS.data());
    return {std::move(program), glGetUniformLocation(name, "pixelToClip"), glGetUniformLocation(name, "colorWeights"),
            glGetUniformLocation(name, "colorOffset")};
}

void Renderer::createObjects() {
    _single = link(SINGLE_SHADER);
    _mixed = link(MIXED_SHADER);
    _filtered = link(FILTER_SHADER);
    // Stands in for a null image: white times the tint is the tint, so plain colour needs no
    // program of its own.
    _white = std::make_shared<GpuImage>(platform::Picture({1, 1}, platform::Bytes(4, 0xFF)), nullptr);
    _vertices = GlObject::buffer();

    std::vector<GLushort> indices;
    indices.reserve(MAX_QUADS_PER_CALL * QUAD_INDICES.size());
    for (std::size_t quad = 0; quad < MAX_QUADS_PER_CALL; ++quad)
        for (const GLushort corner : QUAD_INDICES)
            indices.push_back(static_cast<GLushort>(quad * 4 + corner));
    // Stays bound from here on, and `drawQuads` counts on that.
    _indices = GlObject::buffer();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices.name());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, byteSize<GLushort>(indices.size()), indices.data(), GL_STATIC_DRAW);

    for (const Attribute attribute : {POSITION, TEXTURE_POSITION, TINT})
        glEnableVertexAttribArray(attribute);
    glEnable(GL_BLEND);
    // The source is added as it is, because its colours already have alpha multiplied in.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

bool Renderer::bindImages(const DrawList::Batch& batch) const {
    // Backwards, to leave the first unit active. Spare units get a texture too: WebGL insists.
    bool areAllThere = true;
    for (std::size_t slot = DrawList::MAX_IMAGES; slot-- > 0;) {
        glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + slot));
        GpuImage* image = batch.images[slot];
        // `bind` stands before `&&` so that it runs for every slot. An image after a missing one
        // is then still bound, or its reload started.
        areAllThere = (image ? *image : *_white).bind() && areAllThere;
    }
    return areAllThere;
}

void Renderer::use(const DrawList::Batch& batch) const {
    const ColorMatrix* filter = batch.filter;
    // The filter program can read all slots, so it serves batches of one image and of several.
    const Program& program = filter ? _filtered : (batch.imageCount > 1 ? _mixed : _single);
    glUseProgram(program.object.name());
    // Uniforms belong to their program and `_size` may have changed, so this is set on each use.
    glUniform2f(program.pixelToClip, 2.0F / static_cast<float>(_size.width), -2.0F / static_cast<float>(_size.height));
    if (!filter) return;

    std::array<float, 16> weights{};
    std::array<float, 4> offset{};
    for (std::size_t row = 0; row < 4; ++row) {
        // GL reads a matrix column by column, so each row of the filter becomes a column. The
        // shader's `source * colorWeights` takes the product with each column, which gives one
        // output channel per filter row.
        for (std::size_t column = 0; column < 4; ++column)
            weights[row * 4 + column] = static_cast<float>((*filter)[row * 5 + column]);
        // Shader colours run from 0 to 1: an offset of 51 becomes 0.2.
        offset[row] = static_cast<float>((*filter)[row * 5 + 4] / 255);
    }
    glUniformMatrix4fv(program.colorWeights, 1, GL_FALSE, weights.data());
    glUniform4fv(program.colorOffset, 1, offset.data());
}

void Renderer::drawQuads(std::size_t first, std::size_t count) {
    // The indices always start at 0, so each call moves the attribute pointers to its first quad
    // instead. A batch of 20000 quads takes two calls, of 16384 and 3616.
    for (const std::size_t end = first + count; first < end; first += MAX_QUADS_PER_CALL) {
        const std::size_t base = first * sizeof(DrawList::Corners);
        pointAttribute(POSITION, 2, GL_FLOAT, base + offsetof(Vertex, x));
        pointAttribute(TEXTURE_POSITION, 3, GL_FLOAT, base + offsetof(Vertex, u));
        pointAttribute(TINT, 4, GL_UNSIGNED_BYTE, base + offsetof(Vertex, color));
        const std::size_t quads = std::min(end - first, MAX_QUADS_PER_CALL);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(quads * QUAD_INDICES.size()), GL_UNSIGNED_SHORT, nullptr);
        ++_drawCalls;
    }
}

} // namespace engine
