#pragma once

#include "game/ViewClass.h"

#include <string_view>

/// Every class that the game makes from a name in its data, under its qualified name: "view.towers.TowerBase".
namespace game::Imports {

inline constexpr char TOWERS[] = "view.towers.";
inline constexpr char UNITS[] = "view.units.";
inline constexpr char SUB_UNITS[] = "view.subUnits.";
inline constexpr char SHELLS[] = "view.shells.";
inline constexpr char EXPLOSIONS[] = "view.explosions.";
inline constexpr char DEBRIS[] = "view.debris.";
inline constexpr char SHOOT_EFFECTS[] = "view.shootEffects.";
inline constexpr char AFTER_HIT_EFFECT[] = "view.afterHitEffect.";
inline constexpr char AFTER_MAGIC_EFFECT[] = "view.afterMagicEffect.";
inline constexpr char FULLENS[] = "view.fullens.";
inline constexpr char MAGIC[] = "view.magic.";
inline constexpr char RESOURCES[] = "view.resources.";
inline constexpr char HEALTH_BARS[] = "view.healthBars.";
inline constexpr char DECORS[] = "view.decors.";
inline constexpr char COMPONENTS[] = "view.components.";

/// The class of this name in one of the packages above, or a ViewClass that names none.
ViewClass find(std::string_view package, std::string_view className);
ViewClass find(std::string_view qualifiedName);

} // namespace game::Imports
