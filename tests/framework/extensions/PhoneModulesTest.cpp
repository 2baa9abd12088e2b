/*
 * Drives the rating, advert and sharing modules against simulated phone extensions. A test calls
 * module methods or emits extension events, then compares two records: the calls, which hold
 * extension calls and tracked actions marked with #, and the events dispatched to the game. The
 * two can differ, since some extension events are tracked but not passed on. Without an extension,
 * requests end in a return value of false, an event, or nothing.
 */
#include "framework/FrameworkRun.h"
#include "framework/extensions/MorvaneAdMobModule.h"
#include "framework/extensions/MorvaneIAdsModule.h"
#include "framework/extensions/MorvaneRateBoxModule.h"
#include "framework/extensions/MorvaneSocialModule.h"
#include "framework/extensions/MorvaneVendrelIAdsModule.h"

namespace framework {
namespace {

using testing::StartsWith;

void hearAdverts(FrameworkRun& run, engine::EventDispatcher& module) {
    run.hear(module, {Events::IADS_LOADED, Events::IADS_FAILED, Events::IADS_BEGIN, Events::IADS_FINISHED,
                      Events::IADS_INTERSITIALS_BEGIN, Events::IADS_INTERSITIALS_FINISHED});
}

TEST(RateBox, IsSetUpWithTheStoreIdOnIosOnly) {
    for (const auto& [edition, storeId] : {std::pair{Edition::Ios, "42"}, std::pair{Edition::Android, ""}}) {
        FrameworkRun run(edition);
        // The calls made at launch are what is checked here, so the run is launched and settled by
        // hand; after run.start() they no longer appear in the record.
        run.launch();
        run.settle();
        EXPECT_THAT(run.host.calls(),
                    testing::IsSupersetOf({Call{"ratePrompt.create", storeId, "Game Rating",
                                                "Like this game? Please rate it with 5 stars :)", "Rate Now", "Not now",
                                                "Don't Ask Again", "0", "0", "0", "0"},
                                           Call{"ratePrompt.setAutoPrompt", "false"}, Call{"ratePrompt.countLaunch"}}));
    }
}

TEST(RateBox, AsksInTheCurrentLanguageUntilThisVersionIsRated) {
    FrameworkRun run(Edition::Ios);
    run.start();
    auto& prompt = run.host.standIns().ratePrompt;
    run.hear(addons().ratebox(), {Events::RATEBOX_RATED});
    // The language changes after the prompt was set up, so its texts must be looked up again in
    // rate() for the German title to appear.
    addons().setLanguage("de");
    addons().ratebox().rate();
    prompt.emit(platform::RatePromptEvent::Displayed);
    prompt.emit(platform::RatePromptEvent::NeverChosen);
    prompt.emit(platform::RatePromptEvent::RateChosen);
    // Once rated, rate() still tracks its opening but shows no prompt.
    prompt.rated = true;
    addons().ratebox().rate();
    EXPECT_THAT(run.takeCalls(), ElementsAre("#ratebox_open", StartsWith("ratePrompt.show Rating des Spiels"),
                                             "#ratebox_never_rated", "#ratebox_rated", "#ratebox_open"));
    EXPECT_THAT(run.events, ElementsAre("ratebox_rated", "ratebox_rated"));
}

TEST(AdNetwork, AFullScreenAdvertIsShownAsItArrives) {
    FrameworkRun run(Edition::Android);
    run.start();
    hearAdverts(run, addons().admob());
    EXPECT_TRUE(addons().admob().iniFullScreenAd("KEY"));
    // Settling delivers the cached advert, which the module then shows by itself. A failure after
    // that is still heard.
    run.settle();
    run.host.standIns().adNetwork.emit(platform::AdNetworkEvent::FullScreenFailed);
    EXPECT_THAT(run.takeCalls(), ElementsAre("adNetwork.setKey KEY", "adNetwork.cacheFullScreen",
                                             "adNetwork.showFullScreen", "#ad_action_loaded", "#ad_action_fail"));
    EXPECT_THAT(run.events, ElementsAre("iads_loaded", "iads_failed"));
}

TEST(StageAdverts, TheBannerRemembersWhetherItIsWanted) {
    FrameworkRun run(Edition::Ios);
    run.start();
    auto& adverts = addons().iads();
    adverts.iniBannerAd(0);
    // The banner is now unwanted, so neither another iniBannerAd() nor setTmpShow(true) brings it
    // back, and no second banner is created. After show() it is wanted again, and
    // setTmpShow(false) takes it off for the time being.
    adverts.hide();
    adverts.iniBannerAd(2);
    adverts.setTmpShow(true);
    EXPECT_THAT(run.takeCalls(),
                ElementsAre("stageAds.createBanner bottom", "stageAd.setAttached true", "stageAd.setAttached false"));
    adverts.show();
    adverts.setTmpShow(false);
    EXPECT_THAT(run.takeCalls(), ElementsAre("stageAd.setAttached true", "stageAd.setAttached false"));
}

TEST(StageAdverts, AnActionIsAnnouncedOnce) {
    using Event = platform::StageAdEvent;
    FrameworkRun run(Edition::Ios);
    run.start();
    hearAdverts(run, addons().iads());
    EXPECT_TRUE(addons().iads().iniFullScreenAd());
    run.takeCalls();
    // All four events are tracked, but only a change of state is announced: the first end has no
    // beginning, the second beginning is a repeat, and Unloaded ends the action that is running.
    for (const Event event : {Event::ActionComplete, Event::ActionStarted, Event::ActionStarted, Event::Unloaded}) {
        run.host.standIns().stageAds.created.back()->emit(event);
    }
    EXPECT_THAT(run.takeCalls(),
                ElementsAre("#ad_action_finished", "#ad_action_begin", "#ad_action_begin", "#ad_action_finished"));
    EXPECT_THAT(run.events, ElementsAre("iads_begin", "iads_finished"));
}

TEST(IosAdverts, FallBackToATopBanner) {
    FrameworkRun run(Edition::Ios);
    run.start();
    auto& adverts = addons().iadsvendrel();
    // There is no banner yet, so this makes no call.
    adverts.hideBanner();
    EXPECT_TRUE(adverts.iniFullScreenAd());
    // Without interstitials the request returns false and creates a top banner instead, which the
    // methods below then control.
    run.host.standIns().iosAds.interstitialsAvailable = false;
    EXPECT_FALSE(adverts.iniFullScreenAd());
    adverts.hideBanner();
    adverts.showBanner();
    adverts.destroyBannerAd();
    EXPECT_THAT(run.takeCalls(), ElementsAre("iosAds.create", "iosAds.loadInterstitial true", "iosAds.createBanner top",
                                             "iosAds.setBannerVisible false true", "iosAds.setBannerVisible true true",
                                             "iosAds.destroyBanner"));
}

TEST(IosAdverts, AnActionThatLeavesTheGameIsNotAnnounced) {
    using Event = platform::IosAdEvent;
    FrameworkRun run(Edition::Ios);
    run.start();
    hearAdverts(run, addons().iadsvendrel());
    addons().iadsvendrel().iniBannerAd(2);
    // The action that leaves the app is not announced, and neither is its end. Unlike with the
    // stage adverts, a repeated beginning is announced again: two iads_begin, one iads_finished.
    for (const Event event : {Event::BannerActionBeganLeavingApp, Event::BannerActionFinished, Event::BannerActionBegan,
                              Event::BannerActionBegan, Event::BannerActionFinished, Event::InterstitialActionBegan,
                              Event::InterstitialActionFinished}) {
        run.host.standIns().iosAds.emit(event);
    }
    EXPECT_THAT(run.events, ElementsAre("iads_begin", "iads_begin", "iads_finished", "iads_intersitials_begin",
                                        "iads_intersitials_finished"));
}

TEST(Sharing, FillsANewComposerEachTime) {
    FrameworkRun run(Edition::Ios);
    run.start();
    // With an empty text the result is false, yet the link and picture are added and the composer
    // is launched.
    EXPECT_FALSE(addons().social().sendFacebookMessage("", "https://a.example", plain({3, 2})));
    EXPECT_THAT(run.takeCalls(), ElementsAre("social.createComposer facebook", "#social_facebook",
                                             "composer.clear facebook", "composer.addLink facebook https://a.example",
                                             "composer.addPicture facebook 3 2", "composer.launch facebook"));

    EXPECT_TRUE(addons().social().sendTwitterMessage("first"));
    addons().icon = plain({5, 5});
    EXPECT_TRUE(addons().social().sendTwitterMessage("second"));
    EXPECT_THAT(run.takeCalls(), Contains("composer.addPicture twitter 5 5").Times(1));

    const auto& composers = run.host.standIns().social.created;
    // The list holds the facebook composer, the first twitter one and the second, in that order.
    // Index 1 was replaced by the second message and is ignored; index 0 is still current, and its
    // status clears the current composers of both networks.
    composers[1]->emit(platform::ComposerEvent::Status);
    EXPECT_THAT(run.takeCalls(), IsEmpty()) << "a replaced composer is no longer heard";
    composers[0]->emit(platform::ComposerEvent::Status);
    EXPECT_THAT(run.takeCalls(), ElementsAre("composer.clear twitter", "composer.clear facebook"));
}

TEST(PhoneModules, StayInertWithoutTheirExtensions) {
    FrameworkRun run(Edition::Web);
    run.start();
    run.hear(addons().ratebox(), {Events::RATEBOX_RATED});
    hearAdverts(run, addons().admob());
    hearAdverts(run, addons().iads());
    hearAdverts(run, addons().iadsvendrel());

    // Tracked as canceled, but ratebox_rated is dispatched all the same, so a game waiting for the
    // answer goes on.
    addons().ratebox().rate();
    EXPECT_FALSE(addons().admob().iniBannerAd("KEY"));
    addons().admob().hideBanner();
    addons().iads().iniBannerAd(1);
    addons().iads().show();
    EXPECT_FALSE(addons().iads().iniFullScreenAd());
    addons().iadsvendrel().iniBannerAd(1);
    EXPECT_FALSE(addons().iadsvendrel().iniFullScreenAd());
    EXPECT_FALSE(addons().social().sendWieboMessage("hello"));

    // Five advert requests lead to two iads_failed events, so a caller can't count on one for each
    // request.
    EXPECT_THAT(run.takeCalls(), ElementsAre("#ratebox_canceled", "#ad_action_fail", "#ad_action_fail"));
    EXPECT_THAT(run.events, ElementsAre("ratebox_rated", "iads_failed", "iads_failed"));
}

} // namespace
} // namespace framework
