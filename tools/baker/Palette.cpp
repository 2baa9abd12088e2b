/*
 * Keeps named colours in one map and resolves whatever a drawing gives as paint. A material is
 * stored as four plain entries: its name alone, and with .mid, .light and .shade. tones, channels
 * and mix look names up through colour, which throws on one that is not in the map and is no hex
 * colour, none or currentColor.
 */
#include "baker/Palette.h"

#include "baker/Basics.h"

#include <cmath>

namespace baker {
namespace {

/// #rgb or #rrggbb.
bool isHexColour(std::string_view text) {
    return (text.size() == 4 || text.size() == 7) && text.starts_with('#') &&
           text.find_first_not_of("0123456789abcdefABCDEF", 1) == text.npos;
}

} // namespace

void Palette::addColour(const std::string& name, const std::string& colour) {
    // Called only for its check: none and currentColor get through colour, but have no channels
    // and throw here, before anything is stored.
    channels(colour);
    if (!_colours.emplace(name, colour).second) throw Error(inQuotes(name) + " is already in the palette");
}

void Palette::addMaterial(const std::string& name, const Tones& tones) {
    addColour(name, tones.mid);
    addColour(name + ".mid", tones.mid);
    addColour(name + ".light", tones.light);
    addColour(name + ".shade", tones.shade);
}

std::string Palette::colour(const std::string& name) const {
    if (const auto found = _colours.find(name); found != _colours.end()) return found->second;
    // SVG would take a misspelt colour for black.
    if (name != "none" && name != "currentColor" && !isHexColour(name))
        throw Error(inQuotes(name) + " is not in the palette");
    return name;
}

Tones Palette::tones(const std::string& paint) const {
    const auto words = split(paint);
    if (words.size() == 3) return {colour(words[0]), colour(words[1]), colour(words[2])};
    if (_colours.contains(paint + ".light")) return {colour(paint + ".light"), colour(paint), colour(paint + ".shade")};
    // Sunlight is warm and shadow cool.
    return {mix(paint, "#fff6d0", .38), colour(paint), mix(paint, "#241438", .36)};
}

std::array<double, 3> Palette::channels(const std::string& name) const {
    const auto hex = colour(name);
    if (!isHexColour(hex)) throw Error(inQuotes(name) + " is neither a palette colour nor #rrggbb");
    // #f00 has one digit a channel and #ff0000 two; dividing by 15 or by 255 gives a red of 1 for
    // both.
    const auto digits = hex.size() / 3;
    std::array<double, 3> result{};
    for (std::size_t i = 0; i < result.size(); ++i)
        result[i] = std::stoi(hex.substr(1 + i * digits, digits), nullptr, 16) / (digits == 1 ? 15.0 : 255.0);
    return result;
}

std::string Palette::mix(const std::string& from, const std::string& to, double share) const {
    const auto a = channels(from), b = channels(to);
    std::string text = "rgb(";
    for (std::size_t i = 0; i < a.size(); ++i)
        text += toText(std::round(255 * std::lerp(a[i], b[i], share))) + (i + 1 < a.size() ? "," : ")");
    return text;
}

} // namespace baker
