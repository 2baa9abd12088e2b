/*
 * Converts between decimal text and doubles. Parsing trims white space, scans how much of the text
 * spells a number, and only then lets a stream read that piece, so a word such as "inf" is turned
 * down. Writing raises the precision step by step and reads each attempt back through the same
 * reader.
 */
#include "engine/core/Numbers.h"

#include <algorithm>
#include <iomanip>
#include <locale>
#include <sstream>

namespace engine {
namespace {

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view WHITE_SPACE = " \t\r\n";
    const auto first = text.find_first_not_of(WHITE_SPACE);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(WHITE_SPACE) - first + 1);
}

/// How many characters at the start of `text` spell a decimal number; 0 for none.
std::size_t numberLength(std::string_view text) {
    const auto skipOne = [text](std::size_t at, std::string_view choices) {
        return at < text.size() && choices.find(text[at]) != std::string_view::npos ? at + 1 : at;
    };
    const auto skipDigits = [text](std::size_t at) {
        return std::min(text.find_first_not_of("0123456789", at), text.size());
    };

    const std::size_t start = skipOne(0, "+-");
    const std::size_t point = skipDigits(start);
    const std::size_t fraction = skipOne(point, ".");
    const std::size_t end = skipDigits(fraction);
    // One side of the point needs a digit: "5." and ".5" pass, "." and "-" do not.
    if (point == start && end == fraction) return 0;

    const std::size_t mark = skipOne(end, "eE");
    const std::size_t exponent = skipOne(mark, "+-");
    // An exponent needs both its letter and a digit: "1.5e+" counts 3 characters, and "5+3" only
    // 1, since `mark` equals `end`.
    return mark > end && skipDigits(exponent) > exponent ? skipDigits(exponent) : end;
}

// The browser's standard library has no from_chars or to_chars for reals, hence the streams.
std::optional<double> readNumber(std::string_view digits) {
    std::istringstream stream{std::string(digits)};
    stream.imbue(std::locale::classic());
    double value = 0;
    // Empty text fails here, and so does a number too large for a double, such as 1e999.
    return stream >> value ? std::optional(value) : std::nullopt;
}

} // namespace

std::optional<double> parseNumber(std::string_view text) {
    text = trimmed(text);
    return numberLength(text) == text.size() ? readNumber(text) : std::nullopt;
}

std::optional<double> parseLeadingNumber(std::string_view text) {
    text = trimmed(text);
    return readNumber(text.substr(0, numberLength(text)));
}

std::string numberToText(double value) {
    constexpr double WHOLE_LIMIT = 1e18;
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    // The limit keeps the cast within `long long`; 1e18 itself goes on to the stream and becomes
    // "1e+18".
    if (value == std::trunc(value) && std::abs(value) < WHOLE_LIMIT)
        return std::to_string(static_cast<long long>(value));

    using Limits = std::numeric_limits<double>;
    // The sum 0.1 + 0.2 prints as 0.3 at 15 and 16 digits, which reads back as another number, so
    // it gets 17, where the loop must end.
    for (int digits = Limits::digits10;; ++digits) {
        std::ostringstream stream;
        stream.imbue(std::locale::classic());
        stream << std::setprecision(digits) << value;
        if (digits == Limits::max_digits10 || readNumber(stream.str()) == value) return stream.str();
    }
}

} // namespace engine
