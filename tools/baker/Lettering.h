#pragma once

#include "baker/Geometry.h"

#include <memory>

struct stbtt_fontinfo;

namespace baker {

struct TextLayout {
    Point position;
    double size;
    double spacing;
    /// How much of the line lies left of `position`: 0, a half or 1.
    double anchor;
};

/// A TrueType font that turns text into outlines, so that no font installed on the machine has a say in the art.
class Lettering {
public:
    explicit Lettering(const std::filesystem::path& file);
    ~Lettering();

    /// SVG path data for one line of UTF-8 text.
    std::string outline(const std::string& text, const TextLayout& layout) const;

private:
    std::string glyphOutline(int character, const Matrix& place) const;

    std::string _bytes;
    std::unique_ptr<stbtt_fontinfo> _font;
};

} // namespace baker
