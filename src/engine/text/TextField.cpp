/*
 * Draws text in a box from a layout that is made on demand. Setters only mark the layout stale,
 * and `layout` rebuilds it at the next use, so several changes in a row cost one rebuild.
 * Alignment, colour and shadow are applied while drawing and leave the layout as it is. Lines are
 * placed in the field's own coordinates, and `drawLetters` serves both the shadow and the text.
 */
#include "engine/text/TextField.h"

#include "engine/core/Numbers.h"
#include "engine/render/DrawList.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

/// How much of the free room goes before the text: none, half or all, in the order of both alignments.
template <class Align>
double leadingShare(Align align) {
    // Relies on the enumerators being numbered 0, 1 and 2, giving 0, 0.5 and 1.
    return static_cast<int>(align) / 2.0;
}

/// Moves a baseline onto the nearest row of pixels, which keeps small letters from smearing over two.
Point snappedToPixelRow(Point pen, const Matrix& transform) {
    // Under rotation or skew a baseline does not run along a pixel row, so there is nothing to
    // snap to.
    if (transform.b != 0 || transform.c != 0) return pen;
    const double row = (transform * pen).y;
    // The shift is found after the transform and divided by its vertical scale to bring it back:
    // at scale 2, y = 5.2 lands on 10.4, rounds to 10 and moves the pen to 5.
    return {pen.x, pen.y + (std::round(row) - row) / transform.d};
}

} // namespace

TextField::TextField(double width, double height, std::string text, std::string fontName, double fontSize,
                     std::uint32_t rgb, bool bold)
    : color(rgb),
      _box{width, height},
      _text(std::move(text)),
      _fontName(std::move(fontName)),
      _fontSize(fontSize),
      _bold(bold),
      _layout(std::make_unique<TextLayout>()) {}

TextField::~TextField() = default;

Rect TextField::textBounds() const {
    const TextLayout& text = layout();
    Extent extent;
    for (std::size_t i = 0; i < text.lines.size(); ++i) {
        extent.add(lineOrigin(i));
        extent.add(lineOrigin(i) + Point{text.lines[i].width, text.lineHeight()});
    }
    return extent.rect();
}

void TextField::drawContent(DrawList& list, const DrawState& state) const {
    // The shadow goes into the list first, so that the letters lie over it.
    if (shadow) {
        const double angle = toRadians(shadow->angle);
        const Point offset = Point{std::cos(angle), std::sin(angle)} * shadow->distance;
        // The offset is applied before the field's transform, so the shadow turns and scales with
        // the field.
        drawLetters(
            list, {state.transform * Matrix{.tx = offset.x, .ty = offset.y}, state.alpha * shadow->alpha, state.filter},
            shadow->color, shadow->blur);
    }
    drawLetters(list, state, color, 0);
}

void TextField::drawLetters(DrawList& list, const DrawState& state, std::uint32_t rgb, double blur) const {
    const TextLayout& text = layout();
    const double em = text.size;
    for (std::size_t i = 0; i < text.lines.size(); ++i) {
        // Snapped once per line, so all its letters share one baseline.
        const Point pen = snappedToPixelRow(lineOrigin(i) + Point{0, text.font->ascent() * em}, state.transform);
        for (const TextLayout::Letter& letter : text.lines[i].letters) {
            // Asked for in real pixels, while the quad below is in the field's units. The layout's
            // size counts here, which auto-scale may have shrunk.
            const Glyph glyph = text.font->glyph(letter.code, em * list.pixelScale(), blur * list.pixelScale());
            if (!glyph.image) continue;
            const Rect& box = glyph.box;
            list.addQuad(glyph.image, glyph.uv,
                         {pen.x + letter.x + box.x * em, pen.y + box.y * em, box.width * em, box.height * em}, state,
                         rgb);
        }
    }
}

const TextLayout& TextField::layout() const {
    // The font is looked up just here, so a field already laid out keeps its font when another is
    // registered under that name.
    if (!std::exchange(_isLaidOut, true))
        *_layout = TextLayout::make(_text, findFont(_fontName, _bold), _fontSize, _box, _autoScale);
    return *_layout;
}

Point TextField::lineOrigin(std::size_t line) const {
    const TextLayout& text = layout();
    // In a box 100 wide, a centred line of 60 starts at 20. One of 120 starts at -10 and sticks
    // out equally on both sides.
    return {(_box.x - text.lines[line].width) * leadingShare(hAlign),
            (_box.y - text.height()) * leadingShare(vAlign) + static_cast<double>(line) * text.lineHeight()};
}

} // namespace engine
