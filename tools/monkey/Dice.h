#pragma once

#include "platform/Host.h"

#include <cstdint>
#include <iterator>

namespace monkey {

/// The monkey's own chance. It never draws on the game's, so a script replays without the monkey.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : _random(seed) {}

    double between(double least, double most) { return least + _random.next() * (most - least); }
    /// Both ends included.
    int whole(int least, int most) { return least + static_cast<int>(between(0, most - least + 1.0)); }
    bool chance(double probability) { return _random.next() < probability; }

    template <class List>
    auto oneOf(const List& list) {
        return list[whole(0, static_cast<int>(std::size(list)) - 1)];
    }

    /// Draws in proportion to each entry's `weight`. The list must not be empty.
    template <class List>
    auto weighted(const List& list) {
        double total = 0;
        for (const auto& entry : list)
            total += entry.weight;
        double left = between(0, total);
        for (const auto& entry : list) {
            left -= entry.weight;
            if (left < 0) return entry;
        }
        return *std::begin(list);
    }

private:
    platform::Random _random;
};

} // namespace monkey
