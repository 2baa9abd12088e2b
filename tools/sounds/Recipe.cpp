/*
 * Turns a text recipe into `Recipe` values, line by line. `readRecipes` cuts off `//` comments,
 * skips blank lines, starts a recipe at each `sound` line and hangs the other statements under the
 * latest one. Options stay as raw lists of numbers, and only `Statement::numbers` checks later
 * whether a list is long enough.
 */
#include "sounds/Recipe.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

namespace sounds {
namespace {

// The list is shared by all kinds, so an option that a layer's kind has no use for still passes
// here.
const std::set<std::string_view> OPTIONS{
    "loudness", "room",  "loop",       "at",   "for",    "gain",    "attack",   "decay",    "level",
    "tremolo",  "pitch", "vibrato",    "rasp", "breath", "density", "partials", "f1",       "f2",
    "f3",       "q",     "instrument", "keys", "drive",  "hold",    "lowpass",  "highpass", "bandpass"};

// The whole word must be a finite number: `3x` is refused, and so are `inf` and `nan`, which
// `from_chars` would accept.
std::optional<double> asNumber(std::string_view word) {
    double value = 0;
    const char* end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, value);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

Statement readStatement(const std::string& line) {
    std::istringstream words(line.substr(0, line.find("//")));
    Statement statement;
    words >> statement.kind;
    if (statement.kind == "sound" || statement.kind == "score") words >> statement.name;

    // Points at the list of the latest option; map entries stay put as others are added. A number
    // before the first option is reported as an unknown option, and a repeated option extends its
    // list.
    std::vector<double>* numbers = nullptr;
    for (std::string word; words >> word;) {
        const auto number = asNumber(word);
        if (number && numbers)
            numbers->push_back(*number);
        else if (OPTIONS.contains(word))
            numbers = &statement.options[word];
        else
            throw std::runtime_error("no such option: " + word);
    }
    return statement;
}

} // namespace

double Curve::at(double progress) const {
    // Needs at least one value. With 100, 200, 400 and progress 0.75, `place` is 1.5, halfway from
    // 200 to 400, which gives 300.
    const double place = std::clamp(progress, 0.0, 1.0) * static_cast<double>(values.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    return std::lerp(values[before], values[std::min(before + 1, values.size() - 1)], place - std::floor(place));
}

const std::vector<double>& Statement::numbers(std::string_view option, std::size_t least) const {
    const auto found = options.find(option);
    if (found == options.end() || found->second.size() < least)
        throw std::runtime_error(kind + " needs " + std::string(option) + " with " + std::to_string(least) +
                                 " number(s)");
    return found->second;
}

std::vector<Recipe> readRecipes(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream) throw std::runtime_error("cannot read " + file.string());

    std::vector<Recipe> recipes;
    int number = 1;
    for (std::string line; std::getline(stream, line); ++number) {
        const std::string origin = file.string() + ":" + std::to_string(number);
        try {
            Statement statement = readStatement(line);
            if (statement.kind.empty()) continue;
            if (statement.kind == "sound")
                recipes.push_back({origin, std::move(statement), {}});
            else if (recipes.empty())
                throw std::runtime_error("a layer before the first sound");
            else
                recipes.back().layers.push_back(std::move(statement));
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(origin + ": " + error.what());
        }
    }
    return recipes;
}

} // namespace sounds
