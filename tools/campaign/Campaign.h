#pragma once

#include "campaign/Battle.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <vector>

namespace campaign {

enum class PlayerKind { Good, Idle, Careless, Unupgraded };

using ReportHandler = std::function<void(const LevelReport&)>;

/// A slot's store.
using Save = nlohmann::json;

/// The good player goes from an empty slot to the victory screen, and throws if it cannot get there. Reports the first
/// try at each level, and gives the save as it was before each.
std::vector<Save> playWell(
    std::uint64_t seed, const ReportHandler& onReport = [](const LevelReport&) {});

/// Plays one level in a run of its own. `prepare` sees the player on the map, before the level starts.
LevelReport playFromSave(const Save& save, int level, const Tactic& tactic, playtest::DriverOptions options,
                         const std::function<void(playtest::Player&)>& prepare = {});

/// Reports every level in order. The weaker players meet each with the save that the good player had.
void playCampaign(PlayerKind kind, std::uint64_t seed, const ReportHandler& onReport);

} // namespace campaign
