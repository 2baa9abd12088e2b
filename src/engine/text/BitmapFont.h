#pragma once

#include "engine/text/Font.h"

#include <string>
#include <unordered_map>

namespace pugi {
class xml_node;
}

namespace engine {

/// A font whose letters are parts of one texture. Hand it to `registerFont` under its `name()`.
///
///     <font><info face="Runes" size="16"/><common lineHeight="20" base="15"/>
///       <chars><char id="65" x="0" y="0" width="9" height="12" xoffset="0" yoffset="3" xadvance="10"/></chars>
///       <kernings><kerning first="65" second="86" amount="-1"/></kernings></font>
class BitmapFont : public Font {
public:
    BitmapFont(const TexturePtr& texture, const pugi::xml_node& description);

    const std::string& name() const { return _name; }

    double ascent() const override { return _ascent; }
    double lineHeight() const override { return _lineHeight; }
    double advance(char32_t letter, char32_t next) const override;
    Glyph glyph(char32_t letter, double pixelSize, double blur) override;

private:
    struct Letter {
        TexturePtr texture;
        Rect box;
        double advance = 0;
        std::unordered_map<char32_t, double> kernings;
    };

    std::string _name;
    double _ascent;
    double _lineHeight;
    std::unordered_map<char32_t, Letter> _letters;
};

} // namespace engine
