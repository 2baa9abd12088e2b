/*
 * Breaks text into lines and, if asked, shrinks it until it fits. The text is decoded once; then
 * each attempt wraps it anew at the current size, paragraph by paragraph, with `fillLine`
 * measuring how many letters go on a line. Wrapping also reports whether a word had to be cut,
 * which counts as not fitting.
 */
#include "engine/text/TextLayout.h"

#include <bit>
#include <string>

namespace engine {
namespace {

std::u32string decodeUtf8(std::string_view text) {
    std::u32string letters;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // No leading ones mean a plain letter, one a continuation byte, more the start of a
        // sequence. C3 A9 gives 3, then 3 << 6 | 0x29 = 0xE9. A continuation with nothing before
        // it is dropped.
        const int leadingOnes = std::countl_one(byte);
        const auto payload = static_cast<char32_t>(byte & (0x7F >> leadingOnes));
        if (leadingOnes != 1)
            letters.push_back(payload);
        else if (!letters.empty())
            letters.back() = letters.back() << 6 | payload;
    }
    return letters;
}

/// Sets `text` from its start for as long as it fits, but always at least one letter.
TextLayout::Line fillLine(std::u32string_view text, const Font& font, double size, double maxWidth) {
    TextLayout::Line line;
    double pen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The line's width ends with the last letter's plain advance; kerning moves the pen only
        // when another letter follows.
        const double end = pen + font.advance(text[i], 0) * size;
        if (i > 0 && end > maxWidth) break;
        line.letters.push_back({text[i], pen});
        line.width = end;
        if (i + 1 < text.size()) pen += font.advance(text[i], text[i + 1]) * size;
    }
    return line;
}

/// Appends the lines of one paragraph, and says whether every word stayed whole.
bool wrapParagraph(std::u32string_view text, double maxWidth, TextLayout& layout) {
    bool wordsAreWhole = true;
    do {
        TextLayout::Line line = fillLine(text, *layout.font, layout.size, maxWidth);
        std::size_t taken = line.letters.size();
        if (taken < text.size()) {
            // The search includes the first letter that did not fit, so in "ab cd" with room for
            // "ab" the space at 2 is found and "ab" stays whole.
            const std::size_t space = text.rfind(U' ', taken);
            if (space == std::u32string_view::npos) {
                // Without a space the line keeps the letters that fitted, cutting the word.
                wordsAreWhole = false;
            } else {
                // Set again without the space and what follows it, so the width used for alignment
                // leaves them out.
                line = fillLine(text.substr(0, space), *layout.font, layout.size, maxWidth);
                taken = space + 1;
            }
        }
        layout.lines.push_back(std::move(line));
        // At least one letter goes each time, so the loop ends. An empty paragraph still gives one
        // blank line.
        text.remove_prefix(taken);
    } while (!text.empty());
    return wordsAreWhole;
}

bool wrapText(std::u32string_view text, double maxWidth, TextLayout& layout) {
    layout.lines.clear();
    bool wordsAreWhole = true;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find_first_of(U"\r\n"), text.size());
        wordsAreWhole &= wrapParagraph(text.substr(0, end), maxWidth, layout);
        // A "\r\n" pair counts as one break. A break at the very end adds no blank line.
        text.remove_prefix(std::min(text.size(), end + (text.substr(end).starts_with(U"\r\n") ? 2 : 1)));
    }
    return wordsAreWhole;
}

} // namespace

TextLayout TextLayout::make(std::string_view text, std::shared_ptr<Font> font, double size, Point box,
                            bool shrinkToFit) {
    constexpr double SMALLEST_SIZE = 4;
    const std::u32string letters = decodeUtf8(text);
    TextLayout layout{std::move(font), size, {}};
    while (true) {
        const bool fits = wrapText(letters, box.x, layout) && layout.height() <= box.y;
        // Size 12.5 steps down past 4.5 to 3.5, so the result can end just under the limit. At the
        // limit the text is returned even if it still overflows.
        if (fits || !shrinkToFit || layout.size <= SMALLEST_SIZE) return layout;
        layout.size -= 1;
    }
}

} // namespace engine
