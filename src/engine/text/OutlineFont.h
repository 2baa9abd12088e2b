#pragma once

#include "engine/text/Font.h"

#include <stb/stb_truetype.h>

#include <map>

namespace engine {

struct GlyphBitmap;

/// A TrueType face, rasterised letter by letter at whatever size is asked for.
class OutlineFont final : public Font {
public:
    /// The bytes must outlive the font. `proportions` scales the face's letters across and up.
    explicit OutlineFont(std::string_view file, Point proportions = {1, 1});

    /// From now on `letter` is set in another face.
    void borrow(char32_t letter, std::shared_ptr<Font> lender) { _lenders[letter] = std::move(lender); }

    double ascent() const override { return _ascent; }
    double lineHeight() const override { return _lineHeight; }
    double advance(char32_t letter, char32_t next) const override;
    Glyph glyph(char32_t letter, double pixelSize, double blur) override;
    std::vector<std::vector<Point>> contours(char32_t letter) const override;

private:
    GlyphBitmap rasterise(int letter, double pixelSize, int blurRadius) const;

    stbtt_fontinfo _info{};
    std::map<char32_t, std::shared_ptr<Font>> _lenders;
    Point _emsPerUnit;
    double _ascent = 0;
    double _lineHeight = 0;
};

} // namespace engine
