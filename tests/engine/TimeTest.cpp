/*
 * Runs tweens, timers and particles against the host's simulated time. Each test sets up its
 * effects, advances the clock with wait() or frames(), and then checks properties and the
 * callbacks noted in the log. No real time passes, so the counts and end values can be exact.
 */
#include "engine/EngineFixture.h"
#include "engine/core/Timer.h"
#include "engine/display/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/tween/Tweener.h"

#include <pugixml.hpp>

namespace engine {
namespace {

class Time : public EngineFixture {
protected:
    std::shared_ptr<Sprite> sprite = stage().addNew<Sprite>();
};

TEST_F(Time, EveryTransitionEndsExactlyOnItsGoalWhileTheEngineIsStopped) {
    using enum Transition;
    Engine::getInstance().stop();
    for (const Transition transition : {linear, easeIn, easeInBack, easeOutBack, easeOutElastic, easeOutSine}) {
        EXPECT_NEAR(ease(transition, 0), 0, 1e-9);
        EXPECT_NEAR(ease(transition, 1), 1, 1e-3);
        sprite->x = 0.1;
        Tweener::addTween(*sprite, {{Prop::x, 0.3}}, {.time = 0.7, .transition = transition});
        machine.wait(0.7);
        // Exact, although ease() may miss 1 by up to 1e-3: the last step has to land on the goal
        // itself rather than on the curve's value.
        EXPECT_EQ(sprite->x, 0.3);
    }
}

TEST_F(Time, ATweenCountsFramesAfterItsDelayAndBendsTowardsItsControlPoint) {
    Tweener::addTween(*sprite, {{Prop::x, 100}, {Prop::y, 0}},
                      {.time = 4, .delay = 2, .useFrames = true, .bezier = {{50, -80}}, .onComplete = note("done")});
    // Two frames of delay leave two of the four, so progress is one half. The curve then gives x =
    // 0.5 * 50 + 0.25 * 100 = 50 and y = 0.5 * -80 = -40.
    machine.frames(4);
    EXPECT_EQ(sprite->position(), (Point{50, -40}));
    machine.frames(2);
    EXPECT_EQ(log, Log{"done"});
}

TEST_F(Time, ANewerTweenTakesOverOnlyItsOwnProperties) {
    Tweener::addTween(*sprite, {{Prop::x, 10}, {Prop::y, 10}}, {.time = 1, .onComplete = note("both")});
    Tweener::addTween(*sprite, {{Prop::alpha, 0}}, {.time = 1, .onComplete = note("replaced")});
    // Takes x from the first tween, which still completes through y. The alpha tween loses its
    // only property and ends without its callback.
    Tweener::addTween(*sprite, {{Prop::x, -5}, {Prop::alpha, 0.5}}, {.time = 0.1});
    machine.wait(1);
    EXPECT_EQ(sprite->position(), (Point{-5, 10}));
    EXPECT_EQ(log, Log{"both"});
}

TEST_F(Time, PausedTweensWaitAndThoseOfADisposedObjectEnd) {
    // Completion disposes the sprite at 0.1 s, which also cancels the call due at 0.2 s because
    // that call belongs to the sprite.
    Tweener::addTween(*sprite, {{Prop::x, 10}}, {.time = 0.1, .onComplete = [&] { sprite->dispose(); }});
    Tweener::delayedCall(*sprite, 0.2, note("too late"));
    Tweener::pauseAllTweens();
    machine.wait(1);
    EXPECT_EQ(sprite->x, 0);
    Tweener::resumeAllTweens();
    machine.wait(1);
    EXPECT_EQ(sprite->x, 10);
    EXPECT_TRUE(log.empty());
}

TEST_F(Time, TimersKeepTheirBeatAndMayDieInTheirCallback) {
    Timer beat;
    beat.repeat(0.05, note("beat"));
    auto once = std::make_unique<Timer>();
    // The callback destroys the timer that is running it, so the timer must not touch its own
    // members afterwards.
    once->once(0.4, [&] { once.reset(); });
    machine.wait(1.02);
    // 1.02 / 0.05 leaves 20 whole beats; lateness in single callbacks must not add up.
    EXPECT_EQ(log.size(), 20U);
    EXPECT_FALSE(once);
}

TEST_F(Time, ParticlesStayWithinTheirLimitAndCompleteOnce) {
    pugi::xml_document config;
    config.load_string(R"(<e><maxParticles value="10"/><duration value="1"/><lifeSpan value="0.5"/></e>)");
    const auto smoke = stage().addNew<ParticleSystem>(config.first_child(), plainTexture({1, 1}));
    smoke->addEventListener(COMPLETE, &listener, note("complete"));
    juggler().add(*smoke);
    smoke->start();
    machine.wait(0.9);
    EXPECT_THAT(smoke->numParticles(), testing::AllOf(testing::Ge(8), testing::Le(10)));
    EXPECT_TRUE(log.empty());
    // Now at 1.9 s, past the 1 s of emission plus the 0.5 s that the last particle lives.
    machine.wait(1);
    EXPECT_EQ(log.size(), 1U);
}

} // namespace
} // namespace engine
