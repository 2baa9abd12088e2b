/*
 * Turns the share of a tween's time that has passed into the share of the way covered, one curve
 * for each transition; back and elastic curves leave the range from 0 to 1.
 */
#include "engine/tween/Transition.h"

#include "engine/core/Numbers.h"

namespace engine {
namespace {

// Dips below zero before it rises: at 0.5 it gives 0.25 * (1.35079 - 1.70158), about -0.088.
double backSwing(double ratio) {
    constexpr double TEN_PER_CENT_OVERSHOOT = 1.70158;
    return ratio * ratio * ((TEN_PER_CENT_OVERSHOOT + 1) * ratio - TEN_PER_CENT_OVERSHOOT);
}

// At 1 this gives about 1.0005, so an exact end has to come from the caller.
double dampedSpring(double ratio) {
    constexpr double PERIOD = 0.3;
    constexpr double HALVINGS = 10;
    return 1 - std::exp2(-HALVINGS * ratio) * std::cos(2 * PI * ratio / PERIOD);
}

} // namespace

double ease(Transition transition, double ratio) {
    switch (transition) {
    case Transition::linear: return ratio;
    case Transition::easeIn: return ratio * ratio;
    case Transition::easeInBack: return backSwing(ratio);
    case Transition::easeOutBack: return 1 - backSwing(1 - ratio);
    case Transition::easeOutElastic: return dampedSpring(ratio);
    case Transition::easeOutSine: return std::sin(ratio * PI / 2);
    }
    return ratio;
}

} // namespace engine
