#pragma once

#include "playtest/Player.h"

namespace campaign {

/// Spends the good player's gold. It saves up for the upgrade that gives most for its price, but never comes back
/// empty-handed twice running while it can afford anything.
class Shopper {
public:
    /// From the map to the shop and back. Gives the gold spent.
    int shop(playtest::Player& player, bool spendAll);

private:
    bool _boughtLastTime = false;
};

} // namespace campaign
