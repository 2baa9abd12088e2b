/*
 * Changes the case of Latin letters and cuts text into pieces, without keeping any state.
 */
#include "framework/Text.h"

namespace framework {
namespace {

// Moves the 26 letters that begin at `from` to those that begin at `to`: 'G' gives 71 - 65 + 97 =
// 103, which is 'g'. Other bytes stay as they are.
std::string shiftLetters(std::string_view text, char from, char to) {
    constexpr int LETTERS = 26;
    std::string result(text);
    for (char& c : result) {
        if (c >= from && c < from + LETTERS) c = static_cast<char>(c - from + to);
    }
    return result;
}

} // namespace

std::string toLower(std::string_view text) {
    return shiftLetters(text, 'A', 'a');
}

std::string toUpper(std::string_view text) {
    return shiftLetters(text, 'a', 'A');
}

std::vector<std::string> split(std::string_view text, char separator) {
    // One part exists from the start, so `parts.back()` is valid even for the first character:
    // "a,,b" gives "a", "" and "b".
    std::vector<std::string> parts(1);
    for (const char c : text) {
        if (c == separator)
            parts.emplace_back();
        else
            parts.back() += c;
    }
    return parts;
}

std::vector<std::string_view> words(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    std::vector<std::string_view> result;
    for (auto start = text.find_first_not_of(BLANKS); start != std::string_view::npos;) {
        // After the last word `end` is npos: substr stops at the end of the text, and the next
        // search gives npos too, which ends the loop.
        const auto end = text.find_first_of(BLANKS, start);
        result.push_back(text.substr(start, end - start));
        start = text.find_first_not_of(BLANKS, end);
    }
    return result;
}

} // namespace framework
