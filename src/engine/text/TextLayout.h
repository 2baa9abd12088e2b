#pragma once

#include "engine/text/Font.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

/// A text broken into lines, in units of its text field.
struct TextLayout {
    struct Letter {
        char32_t code;
        double x;
    };

    struct Line {
        std::vector<Letter> letters;
        double width = 0;
    };

    /// Breaks UTF-8 `text` at line feeds, and at spaces to stay within the box's width; a word too long for a line is
    /// broken too. With `shrinkToFit` the size is lowered until the lines fit the box with every word whole.
    static TextLayout make(std::string_view text, std::shared_ptr<Font> font, double size, Point box, bool shrinkToFit);

    double lineHeight() const { return font->lineHeight() * size; }
    double height() const { return static_cast<double>(lines.size()) * lineHeight(); }

    std::shared_ptr<Font> font;
    double size = 0;
    std::vector<Line> lines;
};

} // namespace engine
