/*
 * Builds functions of time: curves through keys, sine waves and the path of a walking foot. Both
 * keyed kinds share one lookup, which finds the two keys around a time and blends them by the ease
 * of the later key. They differ only in the slope at the first and last key.
 */
#include "baker/Track.h"

#include "baker/Geometry.h"

#include <algorithm>
#include <map>

namespace baker {
namespace {

// Four parabolas that meet at 1. The first rises from 0 to 1 at t = 1/2.75; the later ones dip to
// .75, .9375 and .984375 and return to 1.
double bounced(double t) {
    constexpr double FALL = 7.5625, SPAN = 2.75;
    const auto arc = [t](double middle, double top) { return FALL * std::pow(t - middle / SPAN, 2) + top; };
    if (t < 1 / SPAN) return arc(0, 0);
    if (t < 2 / SPAN) return arc(1.5, .75);
    return t < 2.5 / SPAN ? arc(2.25, .9375) : arc(2.625, .984375);
}

double eased(Ease ease, double t) {
    constexpr double OVERSHOOT = 1.70158;
    switch (ease) {
    case Ease::in: return t * t;
    case Ease::out: return t * (2 - t);
    case Ease::back: return 1 + (OVERSHOOT + 1) * std::pow(t - 1, 3) + OVERSHOOT * std::pow(t - 1, 2);
    case Ease::bounce: return bounced(t);
    // Keeps the earlier key's value until the later key's time, when the lookup moves on to that
    // key.
    case Ease::hold: return 0;
    default: return t;
    }
}

/// The cubic from 0 to `rise` over t from 0 to 1 with the given slopes at its ends.
double hermite(double t, double rise, double startSlope, double endSlope) {
    // Slopes are per unit of t, so callers multiply a slope over time by the length of the span.
    const double u = 1 - t;
    return rise * t * t * (3 - 2 * t) + startSlope * t * u * u - endSlope * t * t * u;
}

/// The harmonic mean of the slopes on both sides keeps the curve from overshooting any key.
double slopeAt(const std::vector<Key>& keys, std::size_t i, bool restsAtEnds) {
    const auto slopeTo = [&](std::size_t k) {
        return (keys[k].value - keys[k - 1].value) / (keys[k].time - keys[k - 1].time);
    };
    if (i == 0 || i + 1 == keys.size()) return restsAtEnds ? 0 : slopeTo(std::max<std::size_t>(i, 1));
    const double before = slopeTo(i), after = slopeTo(i + 1);
    // Slopes of 1 and 3 give 1.5. If the direction turns or one side is flat, the curve is level
    // at the key.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

Track through(std::vector<Key> keys, bool restsAtEnds) {
    // Equal times are refused too, as the slopes divide by the time between neighbours.
    if (std::ranges::adjacent_find(keys, std::greater_equal(), &Key::time) != keys.end())
        throw Error("keys must be in rising order");
    return Track([keys = std::move(keys), restsAtEnds](double time) {
        // Finds the first key later than `time`, so a key exactly at that time already counts as
        // passed. Before the first key and after the last, the end values hold.
        const std::size_t next = std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin();
        if (next == 0) return keys.front().value;
        if (next == keys.size()) return keys.back().value;
        const Key &from = keys[next - 1], &to = keys[next];
        const double span = to.time - from.time, t = (time - from.time) / span;
        if (to.ease != Ease::smooth) return std::lerp(from.value, to.value, eased(to.ease, t));
        return from.value + hermite(t, to.value - from.value, span * slopeAt(keys, next - 1, restsAtEnds),
                                    span * slopeAt(keys, next, restsAtEnds));
    });
}

} // namespace

Ease easeNamed(std::string_view name) {
    static const std::map<std::string_view, Ease> EASES{{"lin", Ease::lin},       {"in", Ease::in},
                                                        {"out", Ease::out},       {"back", Ease::back},
                                                        {"bounce", Ease::bounce}, {"hold", Ease::hold}};
    const auto found = EASES.find(name);
    if (found == EASES.end()) throw Error(inQuotes(name) + " is not an ease");
    return found->second;
}

Track Track::keyed(std::vector<Key> keys) {
    return through(std::move(keys), true);
}

Track Track::flowing(std::vector<Key> keys) {
    return through(std::move(keys), false);
}

Track Track::wave(double centre, double amplitude, double period, double phase) {
    return Track([=](double time) {
        return centre + amplitude * std::sin(FULL_TURN * (wrapped(time, period) / period + phase));
    });
}

Gait::Pose Gait::at(double time) const {
    // A little over half, so that one foot of a pair is always on the ground.
    constexpr double PLANTED = .55;
    // The toes trail as the foot leaves the ground, and the heel leads as it comes down.
    constexpr double ROLL_DEGREES = 18;
    const double cycle = wrapped(time / period + phase, 1), stride = speed * period * PLANTED;
    // On the ground the foot slides back at exactly `speed`. With speed 2 and period 20 it goes
    // from 11 to -11 in 11 units of time.
    if (cycle < PLANTED) return {stride * (.5 - cycle / PLANTED), 0, 0};

    // `backward` is the ground speed in units of t, so the foot leaves and lands without a jerk.
    const double t = (cycle - PLANTED) / (1 - PLANTED), backward = -speed * period * (1 - PLANTED);
    const double height = std::sin(t * FULL_TURN / 2);
    return {hermite(t, stride, backward, backward) - stride / 2, -lift * height,
            ROLL_DEGREES * height * std::sin(t * FULL_TURN)};
}

// Floor keeps negative times in range: -1 with a period of 12 gives 11, where fmod would give -1.
double wrapped(double time, double period) {
    return time - period * std::floor(time / period);
}

} // namespace baker
