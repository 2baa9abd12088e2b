/*
 * Turns a line of UTF-8 text into SVG path data with stb_truetype. The constructor reads the whole
 * font file and sets up the font info over it. Then outline walks the text once to give each
 * character its pen position and to find the full width, and once more to shift each glyph by the
 * anchor and have glyphOutline trace it.
 */
#include "baker/Lettering.h"

#include <glib.h>
#include <stb/stb_truetype.h>

#include <span>

namespace baker {

Lettering::Lettering(const std::filesystem::path& file)
    : _bytes(readFile(file)), _font(std::make_unique<stbtt_fontinfo>()) {
    // The font info keeps pointing into _bytes, which must therefore stay unchanged as long as
    // _font is in use.
    if (!stbtt_InitFont(_font.get(), reinterpret_cast<const unsigned char*>(_bytes.data()), 0))
        throw Error(file.string() + " is not a font");
}

Lettering::~Lettering() = default;

std::string Lettering::outline(const std::string& text, const TextLayout& layout) const {
    if (!g_utf8_validate(text.c_str(), -1, nullptr)) throw Error("a text is not UTF-8");
    const double scale = stbtt_ScaleForMappingEmToPixels(_font.get(), static_cast<float>(layout.size));

    std::vector<std::pair<int, double>> pens;
    double width = 0;
    for (const char* at = text.c_str(); *at; at = g_utf8_next_char(at)) {
        const int character = static_cast<int>(g_utf8_get_char(at));
        if (!pens.empty())
            width += layout.spacing + scale * stbtt_GetCodepointKernAdvance(_font.get(), pens.back().first, character);
        pens.emplace_back(character, width);
        int advance = 0;
        stbtt_GetCodepointHMetrics(_font.get(), character, &advance, nullptr);
        width += scale * advance;
    }

    std::string path;
    for (const auto& [character, pen] : pens) {
        const Point origin = layout.position + Point{pen - width * layout.anchor, 0};
        // Font outlines have y going up and SVG has it going down, hence the negative scale.
        path += glyphOutline(character, Matrix::move(origin) * Matrix::scale(scale, -scale));
    }
    return path;
}

std::string Lettering::glyphOutline(int character, const Matrix& place) const {
    const auto at = [&](double x, double y) { return (place * Point{x, y}).text() + " "; };
    stbtt_vertex* vertices = nullptr;
    const int count = stbtt_GetCodepointShape(_font.get(), character, &vertices);
    std::string path;
    for (const stbtt_vertex& v : std::span(vertices, count)) {
        switch (v.type) {
        // Each move after the first closes the contour before it; the last one is closed on
        // return.
        case STBTT_vmove: path += path.empty() ? "M" : "ZM"; break;
        case STBTT_vline: path += "L"; break;
        case STBTT_vcurve: path += "Q" + at(v.cx, v.cy); break;
        default: path += "C" + at(v.cx, v.cy) + at(v.cx1, v.cy1);
        }
        path += at(v.x, v.y);
    }
    stbtt_FreeShape(_font.get(), vertices);
    return path.empty() ? path : path + "Z";
}

} // namespace baker
