/*
 * Drives the Game Center module against a simulated service and checks the recorded service calls,
 * the tracked actions (marked with #), the dispatched events and the busy overlay on the stage.
 * Requests of a logged-in player go straight to the service; otherwise awards and resets wait
 * behind one login attempt, which either releases or fails them. Answers from outside arrive as
 * the run settles or time passes, unless a test emits them itself.
 */
#include "engine/display/Sprite.h"
#include "framework/FrameworkRun.h"
#include "framework/extensions/MorvaneGameCenterModule.h"

namespace framework {
namespace {

class GameCenterTest : public testing::Test {
protected:
    static MorvaneGameCenterModule& center() { return addons().gamecenter(); }

    void start() {
        run.start();
        // Registered after the start, so what the module dispatches while starting is not in
        // run.events.
        run.hear(center(), {Events::GAMECENTER_LEADERBOARD_VIEW_OPENED, Events::GAMECENTER_LEADERBOARD_VIEW_CLOSED,
                            Events::GAMECENTER_ACHIEVEMENTS_VIEW_CLOSED, Events::GAMECENTER_SCORE_REPORT_SUCCEEDED,
                            Events::GAMECENTER_SCORE_REPORT_FAILED, Events::GAMECENTER_ACHIEVEMENT_REPORT_FAILED,
                            Events::GAMECENTER_ACHIEVEMENT_RESET_FAILED});
    }

    void startLoggedOut() {
        // Set before the start, because the module logs in during it.
        service.loginSucceeds = false;
        start();
    }

    bool isBusy() { return run.stage().numChildren() > 0; }

    // Must stay above service, which binds to an object inside it.
    FrameworkRun run{Edition::Ios};
    platform::GameCenterStandIn& service = run.host.standIns().gameCenter;
};

TEST_F(GameCenterTest, ALoggedInPlayersRequestsGoStraightThrough) {
    start();
    EXPECT_TRUE(center().isUserAuthenticated());
    EXPECT_FALSE(isBusy());

    const auto panel = std::make_shared<engine::Sprite>();
    // The score reaches the service as a whole number cut toward zero: -12.9 becomes -12, not -13.
    center().submitScoreToLeaderBoard("top", -12.9);
    center().showLeaderBoard("top", panel);
    EXPECT_EQ(panel->numChildren(), 1);
    run.settle();
    EXPECT_EQ(panel->numChildren(), 0);
    EXPECT_THAT(run.takeCalls(), ElementsAre("#gamecenter_submit_score_top", "gameCenter.reportScore top -12",
                                             "#gamecenter_view_leaderboard_top", "gameCenter.showLeaderboard top"));
    EXPECT_THAT(run.events, ElementsAre("gamecenter_score_report_succeeded", "gamecenter_leaderboard_view_opened",
                                        "gamecenter_leaderboard_view_close"));
}

TEST_F(GameCenterTest, AwardsWaitForOneLoginAndAreThenReportedInOrder) {
    startLoggedOut();
    service.loginSucceeds = true;
    center().takeAchievement("a", 100);
    center().takeAchievement("b", 50);
    EXPECT_TRUE(isBusy());
    run.settle();
    // A second success finds nothing left to report: it adds the last #gamecenter_logined to the
    // calls, but no award is sent twice.
    service.emit(platform::GameCenterEvent::LoginSucceeded);
    EXPECT_FALSE(isBusy());
    EXPECT_THAT(run.takeCalls(),
                ElementsAre("gameCenter.authenticate", "#gamecenter_logined", "#gamecenter_take_medal_a",
                            "gameCenter.reportAchievement a 100", "#gamecenter_take_medal_b",
                            "gameCenter.reportAchievement b 50", "#gamecenter_logined"));
}

TEST_F(GameCenterTest, AFailedLoginFailsWhatWaitedForIt) {
    startLoggedOut();
    center().submitScoreToLeaderBoard("top", 1, nullptr, true);
    // The score fails before the run settles, while the award and the reset below fail once the
    // login has answered. One authenticate call serves the whole test.
    EXPECT_THAT(run.takeEvents(), ElementsAre("gamecenter_score_report_failed"));
    EXPECT_FALSE(isBusy());

    center().takeAchievement("a", 100);
    center().resetAchievements();
    run.settle();
    EXPECT_THAT(run.events, ElementsAre("gamecenter_achievement_report_failed", "gamecenter_achievement_reset_failed"));
    EXPECT_THAT(run.takeCalls(), ElementsAre("gameCenter.authenticate", "#gamecenter_logout"));
    EXPECT_FALSE(isBusy());
}

TEST_F(GameCenterTest, ASilentLoginFreesTheScreenAndLosesNoAward) {
    run.host.standIns().outside.answers = false;
    start();
    center().takeAchievement("a", 100);
    // The overlay gives up after 30 seconds without an answer: still there at 29.9, gone at 30.1.
    run.host.wait(29.9);
    EXPECT_TRUE(isBusy());
    run.host.wait(0.2);
    EXPECT_FALSE(isBusy());

    run.host.standIns().outside.answers = true;
    // The award a was kept when its login went unanswered, and is tracked together with b once a
    // login succeeds.
    center().takeAchievement("b", 100);
    run.settle();
    EXPECT_THAT(run.takeCalls(), testing::IsSupersetOf({"#gamecenter_take_medal_a", "#gamecenter_take_medal_b"}));
}

TEST_F(GameCenterTest, ALoginAnsweredInsideTheCallIsHeard) {
    struct Hasty : platform::GameCenterStandIn {
        using GameCenterStandIn::GameCenterStandIn;
        // The answer arrives before authenticate() returns. A module that put up its overlay after
        // the call would leave it there.
        void authenticate() override { emit(platform::GameCenterEvent::LoginFailed); }
    } hasty(run.host.standIns().outside);
    run.host.editServices().gameCenter = &hasty;
    start();
    EXPECT_FALSE(isBusy());
}

TEST_F(GameCenterTest, WithoutAWorkingServiceEveryRequestEndsAtOnce) {
    const std::function<void()> faults[] = {
        [&] {
            run.host.standIns().outside.failing = {"gameCenter.showLeaderboard", "gameCenter.showAchievements",
                                                   "gameCenter.reportAchievement", "gameCenter.resetAchievements"};
        },
        [&] { service.available = false; }, [&] { run.host.editServices().gameCenter = nullptr; }};
    // The faults add up, since none is undone: first four calls fail while the login still works,
    // then the service is also unavailable, then there is none. Each request still ends with its
    // closing or failure event, so a waiting game can go on.
    for (const auto& fault : faults) {
        fault();
        start();
        center().showLeaderBoard("top");
        center().showAchievements();
        center().takeAchievement("a", 100);
        center().resetAchievements();
        EXPECT_THAT(run.takeEvents(),
                    ElementsAre("gamecenter_leaderboard_view_close", "gamecenter_achievements_view_close",
                                "gamecenter_achievement_report_failed", "gamecenter_achievement_reset_failed"));
        EXPECT_FALSE(isBusy());
    }
    EXPECT_THAT(run.takeCalls(), IsEmpty());
}

TEST_F(GameCenterTest, TheOverlayFadesInTurnsAndTakesEveryTouch) {
    run.host.standIns().outside.answers = false;
    start();
    const auto& overlay = dynamic_cast<const MorvaneBusySprite&>(*run.stage().getChildAt(0));
    const auto shade = overlay.getChildAt(0);
    const auto spinner = overlay.getChildAt(1);
    EXPECT_EQ(shade->alpha, 0.5);
    EXPECT_EQ(spinner->alpha, 0.9);
    EXPECT_EQ(run.stage().hitTest({1000, 700}), shade.get());

    const double before = spinner->rotation;
    run.host.frames(9);
    // Nine frames make a quarter turn, which is 10 degrees a frame.
    EXPECT_NEAR(spinner->rotation - before, engine::PI / 2, 1e-9);
}

} // namespace
} // namespace framework
