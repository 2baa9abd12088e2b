/*
 * Reads a bitmap font description into a table of letters, each with its part of the texture, its
 * box, its advance and its kernings. Texture regions are turned into points for `subTexture`,
 * while all measures are divided by the font's size to give ems. Lookups afterwards only read the
 * table.
 */
#include "engine/text/BitmapFont.h"

#include "engine/core/Xml.h"

namespace engine {
namespace {

char32_t letterOf(const pugi::xml_node& element, const char* attribute) {
    return static_cast<char32_t>(toInt(numberOf(element, attribute)));
}

} // namespace

BitmapFont::BitmapFont(const TexturePtr& texture, const pugi::xml_node& description)
    : _name(description.child("info").attribute("face").value()) {
    // The sign of the size is dropped, and the floor of 1 keeps the divisions below from blowing
    // up on 0.
    const double size = std::max(1.0, std::abs(numberOf(description.child("info"), "size")));
    const auto ems = [size](const pugi::xml_node& element, const char* name) { return numberOf(element, name) / size; };
    _ascent = ems(description.child("common"), "base");
    _lineHeight = ems(description.child("common"), "lineHeight");

    for (const pugi::xml_node& element : description.child("chars").children("char")) {
        const auto points = [&](const char* name) { return numberOf(element, name) / texture->scale(); };
        // The box is measured from the baseline: with size 16, base 15 and yoffset 3, its top is
        // (3 - 15) / 16 = -0.75.
        _letters[letterOf(element, "id")] = {
            .texture = texture->subTexture({points("x"), points("y"), points("width"), points("height")}),
            .box = {ems(element, "xoffset"), ems(element, "yoffset") - _ascent, ems(element, "width"),
                    ems(element, "height")},
            .advance = ems(element, "xadvance")};
    }
    for (const pugi::xml_node& element : description.child("kernings").children("kerning")) {
        const auto first = _letters.find(letterOf(element, "first"));
        // The letters must be read before this; a pair whose first letter is not in the font is
        // dropped.
        if (first != _letters.end()) first->second.kernings[letterOf(element, "second")] = ems(element, "amount");
    }
}

double BitmapFont::advance(char32_t letter, char32_t next) const {
    const auto found = _letters.find(letter);
    if (found == _letters.end()) return 0;
    const auto kerning = found->second.kernings.find(next);
    return found->second.advance + (kerning == found->second.kernings.end() ? 0 : kerning->second);
}

// Size and blur change nothing, as the same pixels are stretched to any size.
Glyph BitmapFont::glyph(char32_t letter, double /*pixelSize*/, double /*blur*/) {
    const auto found = _letters.find(letter);
    if (found == _letters.end()) return {};
    const Texture& texture = *found->second.texture;
    return {&texture.image(), texture.uv(), found->second.box};
}

} // namespace engine
