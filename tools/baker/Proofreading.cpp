/*
 * Checks element names and path data against fixed tables and throws an Error at the first
 * mismatch. The path check eats the text from the front, one command or repeated argument group at
 * a time.
 */
#include "baker/Proofreading.h"

#include "baker/Basics.h"

#include <cctype>
#include <map>
#include <set>

namespace baker {
namespace {

/// For each path command, its arguments: n is a number, f a flag of one digit.
const std::map<int, std::string_view> PATH_ARGUMENTS{{'M', "nn"},      {'L', "nn"}, {'H', "n"},      {'V', "n"},
                                                     {'Q', "nnnn"},    {'T', "nn"}, {'C', "nnnnnn"}, {'S', "nnnn"},
                                                     {'A', "nnnffnn"}, {'Z', ""}};

// Reads just one digit, because arc flags may be written without a gap: "01" is the flags 0 and 1,
// where a number reader would take it as 1.
bool takeFlag(std::string_view& text) {
    if (!text.starts_with('0') && !text.starts_with('1')) return false;
    text.remove_prefix(1);
    return true;
}

} // namespace

void checkElementName(std::string_view name) {
    static const std::set<std::string_view> NAMES{
        "svg",     "g",    "use",      "path", "rect",    "circle", "ellipse", "line",           "polyline",
        "polygon", "text", "clipPath", "mask", "pattern", "filter", "stop",    "linearGradient", "radialGradient",
        "title",   "desc"};
    // Every name that starts with "fe" passes; it is not looked up.
    const bool isFilterStep = name.starts_with("fe");
    if (!isFilterStep && !NAMES.contains(name)) throw Error("<" + std::string(name) + "> is not an element");
}

void checkPathData(std::string_view data) {
    constexpr std::size_t QUOTED_LENGTH = 40;
    std::string_view arguments;
    for (bool isFirst = true; skipSeparators(data); isFirst = false) {
        // The text is captured before anything is taken from it, so the message quotes the start
        // of the broken group.
        const auto broken = [segment = data.substr(0, QUOTED_LENGTH)] {
            return Error("the path is broken at " + inQuotes(segment));
        };
        const int letter = std::toupper(static_cast<unsigned char>(data.front()));
        if (const auto command = PATH_ARGUMENTS.find(letter); command != PATH_ARGUMENTS.end()) {
            if (isFirst && letter != 'M') throw broken();
            // Kept for groups that repeat without a letter: in "M0 0 10 10" the second pair is
            // read as "nn" again. After Z it is empty, so a number there is an error.
            arguments = command->second;
            data.remove_prefix(1);
        } else if (arguments.empty()) {
            throw broken();
        }
        for (const char argument : arguments) {
            skipSeparators(data);
            if (!(argument == 'f' ? takeFlag(data) : takeNumber(data).has_value())) throw broken();
        }
    }
}

} // namespace baker
