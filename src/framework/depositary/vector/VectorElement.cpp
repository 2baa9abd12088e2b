/*
 * Measures and paints the tree of a vector drawing. Both jobs walk it the same way: a parent
 * multiplies its matrix by each child's transform() and hands the product down, until shapes,
 * pictures and text boxes add their area to the Extent or paint on the Canvas. An element does not
 * apply its own transform or alpha in draw(); its caller has to.
 */
#include "framework/depositary/vector/VectorElement.h"

#include "engine/core/Numbers.h"
#include "engine/text/TextLayout.h"
#include "framework/depositary/vector/Canvas.h"

namespace framework {

using engine::Extent;
using engine::Matrix;

Matrix VectorElement::transform() const {
    return Matrix::place({x, y}, {scaleX, scaleY}, engine::toRadians(rotation));
}

engine::Rect VectorElement::boundsUnder(const Matrix& matrix, Strokes strokes) const {
    Extent extent;
    extendBounds(extent, matrix, strokes);
    return extent.rect();
}

void VectorShape::extendBounds(Extent& extent, const Matrix& matrix, Strokes strokes) const {
    // Half the stroke lies outside the outline: a strokeWidth of 4 gives 2, so the point (10, 10)
    // counts as the box from 8 to 12 both ways. It is added before the matrix, so it scales with
    // the shape.
    const double margin = stroke && strokes == Strokes::Included ? strokeWidth / 2 : 0;
    for (const Outline::Contour& contour : outline.contours()) {
        for (const engine::Point point : contour)
            extent.add(engine::Rect{point.x, point.y}.inflated(margin), matrix);
    }
}

void VectorShape::draw(Canvas& canvas, const Matrix& matrix, double opacity) const {
    if (fill) canvas.fill(outline, *fill, matrix, opacity);
    if (stroke) canvas.fill(outline.stroked(strokeWidth), *stroke, matrix, opacity);
}

void VectorBitmap::extendBounds(Extent& extent, const Matrix& matrix, Strokes /*strokes*/) const {
    extent.add({0, 0, static_cast<double>(picture.width()), static_cast<double>(picture.height())}, matrix);
}

void VectorBitmap::draw(Canvas& canvas, const Matrix& matrix, double opacity) const {
    canvas.draw(picture, matrix, opacity);
}

void VectorText::extendBounds(Extent& extent, const Matrix& matrix, Strokes /*strokes*/) const {
    extent.add({0, 0, width, height}, matrix);
}

void VectorText::draw(Canvas& canvas, const Matrix& matrix, double opacity) const {
    const auto layout = engine::TextLayout::make(text, engine::findFont(font, false), size, {width, height}, true);
    const Paint paint(Colour::opaque(color));
    // The share of a line's spare width that goes to its left. In a box 100 wide, a line of 60
    // starts at 40 for "right", and at 20 for any align but "left" and "right".
    const double slackShare = align == "left" ? 0 : align == "right" ? 1 : 0.5;

    // Half the spare height goes above the block of lines. The size is the layout's, as for the
    // letters below, so both agree with its measures.
    double baseline = (height - layout.height()) / 2 + layout.font->ascent() * layout.size;
    for (const engine::TextLayout::Line& line : layout.lines) {
        for (const engine::TextLayout::Letter& letter : line.letters) {
            const engine::Point pen{(width - line.width) * slackShare + letter.x, baseline};
            canvas.fill(Outline(layout.font->contours(letter.code)), paint,
                        matrix * Matrix::place(pen, {layout.size, layout.size}, 0), opacity);
        }
        baseline += layout.lineHeight();
    }
}

// Searches the current frame only and does not descend; the first match wins. The clip keeps
// ownership.
VectorElement* VectorClip::getChildByName(std::string_view childName) const {
    for (const VectorElementPtr& child : children()) {
        if (child->name == childName) return child.get();
    }
    return nullptr;
}

void VectorClip::extendBounds(Extent& extent, const Matrix& matrix, Strokes strokes) const {
    for (const VectorElementPtr& child : children())
        child->extendBounds(extent, matrix * child->transform(), strokes);
}

void VectorClip::draw(Canvas& canvas, const Matrix& matrix, double opacity) const {
    for (const VectorElementPtr& child : children()) {
        // Opacities multiply down the tree: alpha 0.5 in a clip drawn at 0.5 gives 0.25.
        if (child->visible) child->draw(canvas, matrix * child->transform(), opacity * child->alpha);
    }
}

void VectorButton::extendBounds(Extent& extent, const Matrix& matrix, Strokes strokes) const {
    // The down state adds nothing to the area.
    upState->extendBounds(extent, matrix * upState->transform(), strokes);
}

void VectorButton::draw(Canvas& canvas, const Matrix& matrix, double opacity) const {
    upState->draw(canvas, matrix * upState->transform(), opacity * upState->alpha);
}

} // namespace framework
