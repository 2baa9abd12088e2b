#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace sounds {

/// Values spread evenly over a layer's time, gliding from each to the next.
struct Curve {
    std::vector<double> values;

    /// `progress` runs from 0 to 1.
    double at(double progress) const;
};

/// One line of a recipe: a kind, perhaps a name, then options, each followed by its numbers.
struct Statement {
    std::string kind;
    std::string name;
    std::map<std::string, std::vector<double>, std::less<>> options;

    bool has(std::string_view option) const { return options.contains(option); }
    /// Throws when the option is missing or has fewer numbers than `least`.
    const std::vector<double>& numbers(std::string_view option, std::size_t least = 1) const;
    double number(std::string_view option) const { return numbers(option).front(); }
    double number(std::string_view option, double fallback) const { return has(option) ? number(option) : fallback; }
    Curve curve(std::string_view option) const { return {numbers(option)}; }
};

/// How one sound is made: its `sound` line and the layers under it.
struct Recipe {
    /// File and line, for messages.
    std::string origin;
    Statement sound;
    std::vector<Statement> layers;
};

std::vector<Recipe> readRecipes(const std::filesystem::path& file);

} // namespace sounds
