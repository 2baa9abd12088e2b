/*
 * Checks when interstitial adverts appear and how they leave, by loading a promo file made by the
 * test and then looking at the children of the stage. A house advert has its own picture and link,
 * while a network advert gets its banner from the ad network. Plain requests are counted and only
 * some show an advert, but show(true) asks for one whatever the count. An advert that fails or is
 * refused still dispatches the close event, so a game waiting for it goes on.
 */
#include "framework/FrameworkRun.h"
#include "framework/extensions/MorvaneInterstitialModule.h"

namespace framework {
namespace {

constexpr engine::Point ADVERT_CLOSE_BUTTON{990, 35};
constexpr const char* HOUSE_AD = "<url>https://shop.example/</url><image>https://assets.example/ad.png</image>";
constexpr const char* NETWORK_AD = "<iAds>true</iAds><keyBanner>KEY</keyBanner>";

class InterstitialTest : public testing::Test {
protected:
    static MorvaneInterstitialModule& advert() { return addons().interstitial(); }

    void start(const std::string& settings, const std::string& repeat = "") {
        const auto item = [](const std::string& version, const std::string& content) {
            return "<item><version>" + version + "</version>" + content + "</item>";
        };
        run.serve("https://assets.example/ad.png", plain({300, 250}));
        // Only the middle item counts: 1.1 is merely the start of the running version 1.1.9, and
        // the last item repeats 1.1.9 with no content. The settings get through only if versions
        // are compared whole and the first match wins.
        run.serve(PROMO_URL,
                  "<promo>" + item("1.1", "") +
                      item("1.1.9", "<repeat>" + repeat + "</repeat><full><android>" + settings + "</android></full>") +
                      item("1.1.9", "") + "</promo>");
        run.launch();
        // Listening starts between launch and settle, so that the ready event from loading the
        // promo is recorded.
        run.hear(advert(), {Events::INTERSTITIAL_READY, Events::INTERSTITIAL_ERROR, Events::INTERSTITIAL_VIEW_CLOSED});
        run.settle();
        run.takeCalls();
    }

    /// The numbers of those of the next 16 requests that show an advert.
    std::vector<int> turnsShown() {
        std::vector<int> turns;
        for (int request = 1; request <= 16; ++request) {
            advert().show();
            if (run.stage().numChildren() > 0) turns.push_back(request);
            advert().hide();
        }
        return turns;
    }

    FrameworkRun run{Edition::Android};
};

TEST_F(InterstitialTest, AHouseAdvertOpensItsLinkAndShrinksAwayWhenClosed) {
    start(HOUSE_AD);
    advert().show(true);
    run.host.frames(19);
    EXPECT_EQ(run.stage().getChildByName("AssetCloseButton"), nullptr);
    run.settle();
    // The 300 x 250 picture is centred on the 1024 x 768 stage: (1024 - 300) / 2 = 362 and (768 -
    // 250) / 2 = 259.
    EXPECT_EQ(run.stage().getChildAt(1)->bounds(), (engine::Rect{362, 259, 300, 250}));
    run.tap({512, 384});
    EXPECT_THAT(run.takeCalls(),
                ElementsAre("#interstitial_show", "#interstitial_click", "openLink https://shop.example/"));

    advert().show(true);
    EXPECT_THAT(run.takeEvents(), ElementsAre("interstitial_ready", "iterstitial_close"));
    EXPECT_EQ(run.stage().numChildren(), 3);

    run.tap(ADVERT_CLOSE_BUTTON);
    // The close is announced only after the shrinking has ended, not at the tap.
    EXPECT_THAT(run.events, IsEmpty());
    run.host.frames(10);
    EXPECT_THAT(run.events, ElementsAre("iterstitial_close"));
    EXPECT_EQ(run.stage().numChildren(), 0);
}

TEST_F(InterstitialTest, AnAdvertShownWhileTheLastOneShrinksKeepsItsOverlay) {
    start(HOUSE_AD);
    advert().show(true);
    run.host.frames(3);
    advert().hide();
    advert().show(true);
    run.settle();
    // A settled house advert has three children, so the end of the first one has neither taken
    // anything from the second nor left anything behind.
    EXPECT_EQ(run.stage().numChildren(), 3);
    run.tap(ADVERT_CLOSE_BUTTON);
    run.settle();
    EXPECT_EQ(run.stage().numChildren(), 0);
}

TEST_F(InterstitialTest, TheRepeatSettingSpacesTheAdverts) {
    // The first advert comes about half a gap in and the next ones a full gap apart. An empty
    // setting means a gap of 10, hence 5 and 15; a gap of 5 gives 3, 8 and 13. A word instead of a
    // number shows none.
    const std::pair<const char*, std::vector<int>> cases[] = {{"", {5, 15}}, {"5", {3, 8, 13}}, {"often", {}}};
    for (const auto& [repeat, turns] : cases) {
        start(NETWORK_AD, repeat);
        EXPECT_EQ(turnsShown(), turns) << repeat;
    }
    start(NETWORK_AD);
    advert().show(true);
    advert().hide();
    EXPECT_THAT(turnsShown(), ElementsAre(4, 14)) << "a forced advert counts as one request";
}

TEST_F(InterstitialTest, ANetworkAdvertHasOneCloseButtonAndHearsNothingAfterItCloses) {
    start(NETWORK_AD);
    auto& network = run.host.standIns().adNetwork;
    advert().show(true);
    EXPECT_THAT(run.takeCalls(),
                ElementsAre("#interstitial_show", "adNetwork.setKey KEY", "adNetwork.showBanner IAB_MRECT 5"));
    // This is longer than the 10 seconds a silent network gets, so a banner that has arrived must
    // have ended that limit. The second BannerReceived must not add another close button.
    run.host.wait(20);
    network.emit(platform::AdNetworkEvent::BannerReceived);
    EXPECT_EQ(run.stage().numChildren(), 2);

    run.tap(ADVERT_CLOSE_BUTTON);
    EXPECT_THAT(run.takeCalls(), Contains("adNetwork.hideBanner"));
    network.emit(platform::AdNetworkEvent::BannerReceived);
    network.emit(platform::AdNetworkEvent::BannerFailed);
    EXPECT_EQ(run.stage().numChildren(), 0);
    EXPECT_THAT(run.events, ElementsAre("interstitial_ready", "iterstitial_close"));
}

TEST_F(InterstitialTest, ANetworkAdvertThatDoesNotComeLetsThePlayerGo) {
    start(NETWORK_AD);
    run.host.standIns().outside.answers = false;
    advert().show(true);
    run.host.wait(9.9);
    EXPECT_EQ(run.stage().numChildren(), 1);
    run.host.wait(0.2);
    EXPECT_EQ(run.stage().numChildren(), 0) << "silence";

    advert().show(true);
    run.host.standIns().adNetwork.emit(platform::AdNetworkEvent::BannerFailed);
    EXPECT_EQ(run.stage().numChildren(), 0) << "failure";

    run.host.standIns().adNetwork.supported = false;
    advert().show(true);
    EXPECT_EQ(run.stage().numChildren(), 0) << "refusal";
    // Outlasts the 10 second limit of the adverts above, to show that an ended advert dispatches
    // no further close.
    run.host.wait(11);
    EXPECT_THAT(run.events,
                ElementsAre("interstitial_ready", "iterstitial_close", "iterstitial_close", "iterstitial_close"));
}

TEST_F(InterstitialTest, ARefusedTextureClosesTheAdvert) {
    start(HOUSE_AD);
    run.host.refuseTextures([](platform::Size size) { return size.width == 300; });
    advert().show(true);
    EXPECT_EQ(run.stage().numChildren(), 0);
    EXPECT_THAT(run.events, ElementsAre("interstitial_ready", "iterstitial_close"));
}

TEST_F(InterstitialTest, ThePromoFileCannotReachOutsideThePackage) {
    // No picture named, one outside the package, and one that can't be fetched: each gives an
    // error, and the forced show still dispatches its close.
    for (const char* settings :
         {"", "<image>../../secret.png</image>", "<image>https://assets.example/absent.png</image>"}) {
        start(settings);
        advert().show(true);
        EXPECT_THAT(run.takeEvents(), ElementsAre("interstitial_error", "iterstitial_close")) << settings;
    }
    EXPECT_THAT(run.host.requests(), testing::Each(testing::Not(HasSubstr("secret"))));
}

TEST(Interstitial, AWebPageFetchesNoPromoFile) {
    FrameworkRun run(Edition::Web);
    run.start();
    EXPECT_THAT(run.host.requests(), testing::Each(testing::Not(HasSubstr("promo"))));
}

} // namespace
} // namespace framework
