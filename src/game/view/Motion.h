#pragma once

#include "game/Engine.h"

#include <cmath>

namespace game {

/// The direction of a vector, in radians clockwise from the right.
inline double angleOf(Point vector) {
    return std::atan2(vector.y, vector.x);
}

inline double lengthOf(Point vector) {
    return std::sqrt(vector.x * vector.x + vector.y * vector.y);
}

inline Point fromAngle(double angle, double length) {
    return {std::cos(angle) * length, std::sin(angle) * length};
}

/// A random number from `low` up to, but not including, `high`.
inline double randomBetween(double low, double high) {
    return low + engine::random() * (high - low);
}

/// One of 0 to `count` - 1, each as likely.
inline int randomIndex(int count) {
    return toInt(engine::random() * count);
}

/// The slow up and down of a flyer or a rider.
class Bob {
public:
    /// Moves on by one tick and gives the offset from the rest height.
    double next(double amplitude) {
        _time += PHASE_PER_TICK;
        return amplitude * std::cos(_time);
    }

private:
    static constexpr double PHASE_PER_TICK = 0.4;

    double _time = 0;
};

} // namespace game
