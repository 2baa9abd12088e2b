#pragma once

#include "engine/core/Geometry.h"
#include "framework/depositary/vector/Outline.h"
#include "framework/depositary/vector/Paint.h"
#include "platform/Picture.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace framework {

class Canvas;
class VectorElement;

using VectorElementPtr = std::shared_ptr<VectorElement>;

enum class Strokes { Excluded, Included };

/// A node of a vector drawing. It never stands on the stage: it is rasterised, and the texture is shown.
class VectorElement {
public:
    virtual ~VectorElement() = default;

    /// The name of the symbol that this is an instance of, if any.
    std::string linkage;
    std::string name;
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0; ///< In degrees.
    double alpha = 1;
    bool visible = true;

    /// From this element's space to its parent's.
    engine::Matrix transform() const;
    /// Hidden parts count too.
    engine::Rect boundsUnder(const engine::Matrix& matrix, Strokes strokes) const;
    virtual VectorElement* getChildByName(std::string_view /*childName*/) const { return nullptr; }

    // In both, `matrix` takes the place of the element's own transform.
    virtual void extendBounds(engine::Extent& extent, const engine::Matrix& matrix, Strokes strokes) const = 0;
    virtual void draw(Canvas& canvas, const engine::Matrix& matrix, double opacity) const = 0;
};

class VectorShape final : public VectorElement {
public:
    Outline outline;
    std::optional<Paint> fill;
    std::optional<Paint> stroke;
    double strokeWidth = 1;

    void extendBounds(engine::Extent& extent, const engine::Matrix& matrix, Strokes strokes) const override;
    void draw(Canvas& canvas, const engine::Matrix& matrix, double opacity) const override;
};

class VectorBitmap final : public VectorElement {
public:
    explicit VectorBitmap(platform::Picture pixels) : picture(std::move(pixels)) {}

    platform::Picture picture;

    void extendBounds(engine::Extent& extent, const engine::Matrix& matrix, Strokes strokes) const override;
    void draw(Canvas& canvas, const engine::Matrix& matrix, double opacity) const override;
};

/// Text in a box. Its filters are only handed on to layout records.
class VectorText final : public VectorElement {
public:
    struct Filter {
        std::string className;
        std::map<std::string, double> properties;
    };

    double width = 0;
    double height = 0;
    std::string text;
    std::string font;
    double size = 0;
    std::uint32_t color = 0;
    std::string align;
    std::vector<Filter> filters;

    void extendBounds(engine::Extent& extent, const engine::Matrix& matrix, Strokes strokes) const override;
    void draw(Canvas& canvas, const engine::Matrix& matrix, double opacity) const override;
};

/// A group with one or more frames, each with children of its own.
class VectorClip final : public VectorElement {
public:
    using Children = std::vector<VectorElementPtr>;
    using Values = std::map<std::string, std::string>;

    std::vector<Children> frames = std::vector<Children>(1);
    std::size_t currentFrame = 0;

    // What a designer may attach to a clip for the code that reads its layout record.
    std::optional<Values> params;
    std::string className;
    Values properties;

    const Children& children() const { return frames[currentFrame]; }
    void addChild(VectorElementPtr child) { frames[currentFrame].push_back(std::move(child)); }

    VectorElement* getChildByName(std::string_view childName) const override;
    void extendBounds(engine::Extent& extent, const engine::Matrix& matrix, Strokes strokes) const override;
    void draw(Canvas& canvas, const engine::Matrix& matrix, double opacity) const override;
};

/// Within a drawing a button shows its up state.
class VectorButton final : public VectorElement {
public:
    VectorButton(VectorElementPtr up, VectorElementPtr down) : upState(std::move(up)), downState(std::move(down)) {}

    VectorElementPtr upState;
    VectorElementPtr downState;

    void extendBounds(engine::Extent& extent, const engine::Matrix& matrix, Strokes strokes) const override;
    void draw(Canvas& canvas, const engine::Matrix& matrix, double opacity) const override;
};

} // namespace framework
