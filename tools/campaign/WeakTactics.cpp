/*
 * Provides two weak players: one never moves, the other drops a random ready tower on a random
 * cell, repeatably for a given seed.
 */
#include "campaign/Tactics.h"
#include "platform/Host.h"

namespace campaign {

Tactic idleTactic() {
    return [](const Battlefield&) { return std::nullopt; };
}

Tactic carelessTactic(std::uint64_t seed) {
    return [random = platform::Random(seed)](const Battlefield& field) mutable -> std::optional<Move> {
        if (field.readyTowers.empty()) return std::nullopt;
        const auto between = [&](int first, int last) {
            // From 0 to 3, a draw of 0.99 gives int(3.96) = 3, so both ends can come up.
            return first + static_cast<int>(random.next() * (last - first + 1));
        };
        const int slot = between(0, static_cast<int>(field.readyTowers.size()) - 1);
        return Build{field.readyTowers[slot], {between(TOP_ROW, GROUND_ROW), between(FIRST_COLUMN, LAST_COLUMN)}};
    };
}

} // namespace campaign
