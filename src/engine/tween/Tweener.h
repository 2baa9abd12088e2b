#pragma once

#include "engine/core/Geometry.h"
#include "engine/tween/Transition.h"

#include <functional>
#include <initializer_list>
#include <vector>

namespace engine {

class DisplayObject;
class Trackable;

enum class Prop { x, y, scaleX, scaleY, rotation, alpha };

struct TweenGoal {
    Prop prop;
    double value;
};

struct TweenOptions {
    double time = 0;
    double delay = 0;
    /// Counts `time` and `delay` in display frames rather than in seconds.
    bool useFrames = false;
    Transition transition = Transition::linear;
    /// Control points that bend the way of x and y into a curve.
    std::vector<Point> bezier;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;
};

/// Moves properties of display objects over time, on every display frame, whether or not the engine runs.
///
/// A tween starts from the values it finds once its delay is over, and ends exactly on its goals. It takes its
/// properties away from older tweens of the same object; one left with none ends without completing. It does not keep
/// its object alive but holds it during callbacks, and ends silently when the object is disposed.
class Tweener {
public:
    Tweener() = delete;

    static void addTween(DisplayObject& target, std::initializer_list<TweenGoal> goals, TweenOptions options);

    /// A tween of nothing: it pauses and ends with `owner` as any other would.
    static void delayedCall(Trackable& owner, double seconds, std::function<void()> callback);

    static void removeTweens(const Trackable& target);
    static bool isTweening(const Trackable& target);

    /// Pauses the tweens that exist now; later ones run.
    static void pauseAllTweens();
    static void resumeAllTweens();

    /// One display frame of `step` seconds.
    static void advance(double step);
};

} // namespace engine
