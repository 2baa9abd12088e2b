#pragma once

#include "game/view/mediators/ViewElementsMediator.h"

#include <string_view>

// The collection mediators that keep no state: each sets up the objects of its kind as their proxy announces them,
// puts them on the field and gives them a mediator of their own. Some also run their kind's rules on the tick.

namespace game {

struct ShootEffectsAllMediator : CollectionMediator<ShootEffectsAllMediator> {
    static constexpr std::string_view NAME = "ShootEffectsAllMediator";
    void interests(Interests& on) override;
};

struct AfterHitEffectsAllMediator : CollectionMediator<AfterHitEffectsAllMediator> {
    static constexpr std::string_view NAME = "AfterHitEffectsAllMediator";
    void interests(Interests& on) override;
};

struct AfterMagicEffectsMediator : CollectionMediator<AfterMagicEffectsMediator> {
    static constexpr std::string_view NAME = "AfterMagicEffectsMediator";
    void interests(Interests& on) override;
};

struct DebrisAllMediator : CollectionMediator<DebrisAllMediator> {
    static constexpr std::string_view NAME = "DebrisAllMediator";
    void interests(Interests& on) override;
};

struct FullensMediator : CollectionMediator<FullensMediator> {
    static constexpr std::string_view NAME = "FullensMediator";
    void interests(Interests& on) override;
};

/// A bar goes inside its owner, which finds it there and keeps it up to date.
struct HealthBarsMediator : CollectionMediator<HealthBarsMediator> {
    static constexpr std::string_view NAME = "HealthBarsMediator";
    void interests(Interests& on) override;
};

struct DecorsAllMediator : CollectionMediator<DecorsAllMediator> {
    static constexpr std::string_view NAME = "DecorsAllMediator";
    void interests(Interests& on) override;
    void tickTimer(double step) override;
};

/// A new spell is handed to the player to drag.
struct MagicsMediator : CollectionMediator<MagicsMediator> {
    static constexpr std::string_view NAME = "MagicsMediator";
    void interests(Interests& on) override;
    void tickTimer(double step) override;
};

struct SubUnitsMediator : CollectionMediator<SubUnitsMediator> {
    static constexpr std::string_view NAME = "SubUnitsMediator";
    void interests(Interests& on) override;
    void tickTimer(double step) override;
};

struct ShellsMediator : CollectionMediator<ShellsMediator> {
    static constexpr std::string_view NAME = "ShellsMediator";
    void interests(Interests& on) override;
    void tickTimer(double step) override;
};

/// Roofs have no mediators of their own: this one ticks them all, and dims them while a tower is carried.
struct RoofMediator : CollectionMediator<RoofMediator> {
    static constexpr std::string_view NAME = "RoofMediator";
    void interests(Interests& on) override;
    void tickTimer(double step) override;
};

} // namespace game
