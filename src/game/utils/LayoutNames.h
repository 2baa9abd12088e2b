#pragma once

#include <string_view>

/// The names of a layout's elements carry data, in parts between underscores: "UpgradeLine_lvlLife_TowerWall".
namespace game::LayoutNames {

constexpr bool contains(std::string_view name, std::string_view word) {
    return name.find(word) != std::string_view::npos;
}

/// Counted from 0; empty when the name has no such part.
constexpr std::string_view part(std::string_view name, int index) {
    for (; index > 0; --index) {
        const auto underscore = name.find('_');
        if (underscore == std::string_view::npos) return {};
        name.remove_prefix(underscore + 1);
    }
    return name.substr(0, name.find('_'));
}

} // namespace game::LayoutNames
