#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace baker {

enum class Ease { smooth, lin, in, out, back, bounce, hold };

Ease easeNamed(std::string_view name);

struct Key {
    double time = 0;
    double value = 0;
    /// Shapes the way from the previous key to this one.
    Ease ease = Ease::smooth;
};

/// A number that changes with time.
class Track {
public:
    /// Starts from rest and ends at rest.
    static Track keyed(std::vector<Key> keys);
    /// Is already changing at its first key, and still at its last.
    static Track flowing(std::vector<Key> keys);
    static Track wave(double centre, double amplitude, double period, double phase);

    explicit Track(std::function<double(double)> curve) : _curve(std::move(curve)) {}

    double at(double time) const { return _curve(time); }

private:
    std::function<double(double)> _curve;
};

/// One foot's share of a walk. While planted it passes back exactly as fast as its owner advances.
struct Gait {
    double speed, period, phase, lift;

    struct Pose {
        double x, y, degrees;
    };
    Pose at(double time) const;
};

/// `time` brought into 0 to `period`, also when it is negative.
double wrapped(double time, double period);

} // namespace baker
