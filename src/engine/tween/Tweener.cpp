/*
 * Keeps a shared list of tweens and moves them on by one step per display frame. addTween and
 * delayedCall both append to that list, a delayed call being a tween without tracks. advance
 * counts a tween's time, waits out its delay, lets apply write the new values straight into the
 * target, and then runs the callbacks. Targets are watched rather than owned, so tweens whose
 * target has expired are swept out when the step ends.
 */
#include "engine/tween/Tweener.h"

#include "engine/Runtime.h"
#include "engine/core/SafeList.h"
#include "engine/display/DisplayObject.h"

namespace engine {
namespace {

double& field(DisplayObject& object, Prop prop) {
    switch (prop) {
    case Prop::x: return object.x;
    case Prop::y: return object.y;
    case Prop::scaleX: return object.scaleX;
    case Prop::scaleY: return object.scaleY;
    case Prop::rotation: return object.rotation;
    case Prop::alpha: break;
    }
    return object.alpha;
}

/// One property on its way: a Bezier curve from the first knot to the last, which with two knots is a straight line.
struct Track {
    Prop prop;
    // Points into the target itself, so it may be followed only while advance holds that target.
    double* value;
    std::vector<double> knots;

    double at(double progress) const {
        if (knots.size() == 2) return knots[0] + (knots[1] - knots[0]) * progress;
        std::vector<double> points = knots;
        // Each pass blends neighbouring points until one is left. Knots 0, 10, 0 at progress 0.5
        // become 5, 5 and then 5.
        for (std::size_t count = points.size() - 1; count > 0; --count)
            for (std::size_t i = 0; i < count; ++i)
                points[i] += (points[i + 1] - points[i]) * progress;
        return points.front();
    }
};

Track makeTrack(DisplayObject& target, const TweenGoal& goal, const std::vector<Point>& bezier) {
    // The first knot is filled in when the tween starts.
    Track track{goal.prop, &field(target, goal.prop), {0.0}};
    // Control points apply to x and y only; any other property gets two knots and so a straight
    // way.
    if (goal.prop == Prop::x || goal.prop == Prop::y)
        for (const Point control : bezier)
            track.knots.push_back(goal.prop == Prop::x ? control.x : control.y);
    track.knots.push_back(goal.value);
    return track;
}

struct Tween {
    Watch target;
    std::vector<Track> tracks;
    TweenOptions options;
    // Includes the delay, and counts seconds or frames as the options say.
    double elapsed = 0;
    bool started = false;
    bool paused = false;

    bool isDelayed() const { return elapsed < options.delay; }

    /// Moves the properties to where they belong by now, and says whether that is the end.
    bool apply() {
        // Summed frame steps can fall a rounding error short of a time that they really reach.
        constexpr double TOLERANCE = 1e-9;
        // Start values are read once only, since later calls would find values that this tween has
        // written itself.
        if (!std::exchange(started, true))
            for (Track& track : tracks)
                track.knots.front() = *track.value;

        const double running = elapsed - options.delay;
        // With a time of 0 this is true on the first call, so the division below is never reached
        // with a zero divisor.
        const bool isOver = running + TOLERANCE >= options.time;
        const double progress = isOver ? 1 : ease(options.transition, running / options.time);
        for (const Track& track : tracks)
            *track.value = isOver ? track.knots.back() : track.at(progress);
        return isOver;
    }

    /// Gives up `prop`, and says whether that was the last thing it moved.
    bool release(Prop prop) {
        // A delayed call has no tracks, so nothing is erased, the answer is false and addTween
        // leaves it in the list.
        const auto released = std::erase_if(tracks, [prop](const Track& track) { return track.prop == prop; });
        return released > 0 && tracks.empty();
    }
};

struct ActiveTweens : Singleton<ActiveTweens> {
    SafeList<Tween> list;
};

SafeList<Tween>& tweens() {
    return ActiveTweens::getInstance().list;
}

void setAllPaused(bool paused) {
    for (const auto& tween : tweens())
        tween->paused = paused;
}

} // namespace

void Tweener::addTween(DisplayObject& target, std::initializer_list<TweenGoal> goals, TweenOptions options) {
    std::vector<Track> tracks;
    for (const TweenGoal& goal : goals) {
        // The new tween joins the list only after this loop, so it cannot lose its own tracks
        // here.
        tweens().removeIf([&](Tween& older) { return older.target.watches(&target) && older.release(goal.prop); });
        tracks.push_back(makeTrack(target, goal, options.bezier));
    }
    tweens().add(std::make_shared<Tween>(Tween{target.watch(), std::move(tracks), std::move(options)}));
}

void Tweener::delayedCall(Trackable& owner, double seconds, std::function<void()> callback) {
    tweens().add(
        std::make_shared<Tween>(Tween{owner.watch(), {}, {.time = seconds, .onComplete = std::move(callback)}}));
}

void Tweener::removeTweens(const Trackable& target) {
    tweens().removeIf([&](const Tween& tween) { return tween.target.watches(&target); });
}

// Paused tweens, tweens still in their delay and pending delayed calls count too, as they share
// the list.
bool Tweener::isTweening(const Trackable& target) {
    return tweens().findIf([&](const Tween& tween) { return tween.target.watches(&target); }) != nullptr;
}

void Tweener::pauseAllTweens() {
    setAllPaused(true);
}

void Tweener::resumeAllTweens() {
    setAllPaused(false);
}

void Tweener::advance(double step) {
    for (const auto& tween : tweens()) {
        // Held until the end of this pass, so a callback that drops the last other reference does
        // not leave the tracks pointing nowhere.
        const auto target = tween->target.hold();
        if (!target || tween->paused) continue;
        tween->elapsed += tween->options.useFrames ? 1 : step;
        if (tween->isDelayed()) continue;

        const bool isOver = tween->apply();
        if (tween->options.onUpdate) tween->options.onUpdate();
        // onUpdate may have disposed of the target, in which case onComplete must not run.
        if (!isOver || tween->target.expired()) continue;
        // The tween leaves the list before onComplete, so the callback no longer finds it there
        // and may add a successor. If onUpdate has already removed it, there is no completion.
        if (tweens().remove(tween.get()) && tween->options.onComplete) tween->options.onComplete();
    }
    tweens().removeIf([](const Tween& tween) { return tween.target.expired(); });
}

} // namespace engine
