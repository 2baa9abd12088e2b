#pragma once

#include <cstdint>
#include <functional>

#include "campaign/Battle.h"

namespace campaign {

enum class PlayerKind { Good, Idle, Careless, Unupgraded };

using ReportHandler = std::function<void(const LevelReport&)>;

/// Plays every level in order and reports the first try at each. The good player goes from an empty slot to the victory
/// screen, and throws if it cannot get there. The others meet each level with the save that the good player had.
void playCampaign(PlayerKind kind, std::uint64_t seed, const ReportHandler& onReport);

} // namespace campaign
