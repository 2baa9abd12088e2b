#pragma once

namespace engine {

enum class Transition { linear, easeIn, easeInBack, easeOutBack, easeOutElastic, easeOutSine };

/// How far a value has come when `ratio` (0 to 1) of the time has passed. Some transitions overshoot.
double ease(Transition transition, double ratio);

} // namespace engine
