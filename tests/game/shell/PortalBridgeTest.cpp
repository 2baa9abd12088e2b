/*
 * Checks what leaves the game when it asks its surroundings for medals, scores, links and ads, and
 * when a native click counts as a hit on a button. The requests go through static functions of
 * Preloader, and their effects are read from the call log of the headless host, which is emptied
 * each time it is taken. The launch has to run before anything is requested. The click test uses
 * the stage alone and gives its points in window pixels.
 */
#include "engine/Engine.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "game/Preloader.h"
#include "game/shell/Launch.h"

namespace test {
namespace {

using game::Preloader;
using platform::Call;
using platform::Edition;

// Makes nine requests in a fixed order, which the expected lists follow. The first medal is
// unknown and appears in none of them: it is dropped without a call or an exception.
void askForEverything() {
    Preloader::unlockMedal("No Such Medal");
    Preloader::unlockMedal(Preloader::MEDAL_ICY_TRAP);
    Preloader::unlockMedal(Preloader::MEDAL_HELLO_YETTI);
    Preloader::submitScore(1234);
    Preloader::viewTopScopre();
    Preloader::viewMedals();
    Preloader::gotoLogo();
    Preloader::viewWalk();
    Preloader::showMidRoll();
}

Calls callsOf(Launch& launch) {
    launch.run();
    // Empties the log of calls made while starting, such as the web edition's ini, which would
    // otherwise stand at the front of the result.
    launch.takeCalls();
    askForEverything();
    return launch.takeCalls();
}

TEST(PortalBridge, EachEditionTakesItsOwnRoad) {
    const platform::Settings settings = platform::madeUpSettings();
    // The codes are indexed from zero but the Ios identifiers count from one: index 3 goes with 04
    // and index 15 with 16.
    const Call iceTrap{"unlockMedal", settings.medalCodes[3], "Ice Trap"};
    const Call yeti{"unlockMedal", settings.medalCodes[15], "Hello Yeti"};
    const Call score{"sendTemporaryScore", settings.leaderboardKey, "Top Score", "1234"};
    // The lists are compared in order and in full, so a request that an edition does not support
    // must leave no trace. Web, for example, has seven entries for nine requests: the unknown
    // medal and the mid-roll are absent.
    const std::pair<Edition, Calls> roads[] = {
        {Edition::Web,
         {iceTrap,
          yeti,
          score,
          {"navigateTo", "TO_GAME_SCORE"},
          {"navigateTo", "TO_GAME_ACHIVMENTS"},
          {"navigateTo", "TO_PORTAL_BY_MORE_GAMES"},
          {"navigateTo", "TO_GAME_WALKTHROUGH"}}},
        {Edition::Partner, {iceTrap, yeti, score, {"openLink", settings.partnerWalkthroughLink}, {"showMidRoll"}}},
        {Edition::Ios,
         {{"gameCenter.reportAchievement", "grp.com.holbrin.keldorath.medals.04", "100"},
          {"gameCenter.reportAchievement", "grp.com.holbrin.keldorath.medals.16", "100"},
          {"gameCenter.reportScore", "grp.com.holbrin.keldorath.score", "1234"},
          {"gameCenter.showLeaderboard", "grp.com.holbrin.keldorath.score"},
          {"gameCenter.showAchievements"},
          {"openLink", settings.appStorePublisherLink}}},
        {Edition::Android, {{"openLink", settings.googlePlayPublisherLink}}},
        {Edition::Desktop, {{"openLink", settings.appStorePublisherLink}}}};
    for (const auto& [edition, calls] : roads) {
        Launch launch(edition);
        EXPECT_EQ(callsOf(launch), calls) << static_cast<int>(edition);
    }
}

TEST(PortalBridge, AnEmptySettingSwitchesItsServiceOff) {
    Launch launch(Edition::Web);
    // Replaced before the start, so the game never sees the made-up settings of the other tests.
    launch.host.editSettings() = {};
    launch.run();
    launch.takeCalls();
    Preloader::unlockMedal(Preloader::MEDAL_SHEEP);
    Preloader::submitScore(1);
    Preloader::viewiOsVersion();
    Preloader::viewAndroidVersion();
    EXPECT_EQ(launch.takeCalls(), Calls());
}

TEST(PortalBridge, NoFaultOfTheOutsideReachesTheGame) {
    Launch launch(Edition::Partner);
    launch.host.standIns().outside.failing = {"unlockMedal", "sendTemporaryScore", "showMidRoll", "openLink"};
    // Five calls, as many as in the Partner list above, so a failing call stops neither the game
    // nor the requests after it.
    EXPECT_EQ(callsOf(launch).size(), 5U);
}

TEST(PortalBridge, AMedalsListenersGoAtTheFirstCancellation) {
    Launch launch(Edition::Web);
    launch.run();
    auto& portal = launch.host.standIns().portal;
    // The start may leave listeners of its own, so the count is compared with this one. A medal
    // adds two, and a single cancellation must remove both, or they would pile up with each medal.
    const std::size_t before = portal.listenerCount();
    Preloader::unlockMedal(Preloader::MEDAL_CROWS);
    EXPECT_EQ(portal.listenerCount(), before + 2);
    portal.emit(platform::PortalEvent::SEND_SCORE_CANCELED);
    EXPECT_EQ(portal.listenerCount(), before);
}

TEST(PortalBridge, TheMidRollOnAPhoneIsTheInterstitial) {
    Launch launch(Edition::Android);
    launch.host.setFile("https://assets.example/ads/mobile/com.holbrin.keldorath/promo.xml", platform::toBytes(R"(
        <promo><item><version>1.0.2</version><full><android><iAds>1</iAds></android></full></item></promo>)"));
    // With the promo file in place the mid-roll request ends in this call, which the Android list
    // of the first test lacks.
    EXPECT_THAT(callsOf(launch), testing::Contains(Call{"adNetwork.showBanner", "IAB_MRECT", "5"}));
}

TEST(NativeClick, HitsOnlyAButtonThatATouchWouldReach) {
    Launch launch(Edition::Web);
    launch.run();
    // Half size, behind a band of 100 pixels.
    launch.host.resize({712, 384});
    engine::Stage& stage = engine::Engine::getInstance().stage();
    const auto panel = stage.addNew<engine::Sprite>();
    const auto button = panel->addNew<engine::Sprite>();
    button->addNew<engine::Quad>(100, 40);
    // The button covers -20 to 80 by 200 to 240 on the stage. Halved and moved right by the band,
    // that is 90 to 140 by 100 to 120 in the window, with the edges included.
    panel->setPosition({-20, 200});
    const auto hits = [&](double x, double y) { return Preloader::checkNativeClickOnButton(*button, x, y); };

    EXPECT_TRUE(hits(120, 100));
    EXPECT_TRUE(hits(140, 120));
    EXPECT_FALSE(hits(141, 120));
    EXPECT_FALSE(hits(95, 110)) << "in the band";

    // Each flag is switched off alone and restored, so a round shows the effect of one. The
    // parent's flags count as much as the button's own.
    for (bool* flag : {&button->visible, &button->touchable, &panel->visible, &panel->touchable}) {
        *flag = false;
        EXPECT_FALSE(hits(120, 110));
        *flag = true;
    }
    // Even a fully transparent quad takes the click. It covers 100 to 125 in the window, so 120 is
    // blocked while 130 still reaches the button.
    stage.addNew<engine::Quad>(50, 768)->alpha = 0;
    EXPECT_FALSE(hits(120, 110)) << "covered";
    EXPECT_TRUE(hits(130, 110));
}

} // namespace
} // namespace test
