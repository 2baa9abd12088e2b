#pragma once

#include "campaign/Battlefield.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>

namespace campaign {

struct Build {
    std::string tower;
    Cell cell;
};

struct Shift {
    Cell from;
    Cell to;
};

/// A spell strikes its cell and the eight around it.
struct Cast {
    std::string spell;
    Cell cell;
};

/// One drag of the pointer.
using Move = std::variant<Build, Shift, Cast>;

/// A way of playing a level: the move to make now, if any.
using Tactic = std::function<std::optional<Move>(const Battlefield&)>;

Tactic idleTactic();
/// Drops whatever it has on any tile, and casts nothing.
Tactic carelessTactic(std::uint64_t seed);
/// Builds a keep with a wall on each side of the base, adds guns against what it sees, and casts where most is gained.
Tactic goodTactic();

} // namespace campaign
