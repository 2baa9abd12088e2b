#include "engine/Window.h"
#include "framework/MorvaneGameFrameworkAddons.h"
#include "game/Preloader.h"
#include "game/shell/Launch.h"
#include "platform/native/PictureFiles.h"

namespace test {
namespace {

using game::Preloader;
using platform::Call;
using platform::Edition;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Optional;

TEST(StartUp, EveryEditionReachesTheGameAndOnlyPhonesLoadThePreroll) {
    for (const Edition edition : {Edition::Desktop, Edition::Web, Edition::Partner, Edition::Ios, Edition::Android}) {
        SCOPED_TRACE(static_cast<int>(edition));
        const bool isPhone = edition == Edition::Ios || edition == Edition::Android;
        const bool isPage = edition == Edition::Web || edition == Edition::Partner;
        Launch launch(edition);
        launch.run();
        EXPECT_TRUE(launch.hasStarted());
        // Times(0) makes this a check for absence on the editions that are not phones.
        EXPECT_THAT(launch.host.requests(), Contains(HasSubstr("preroll/")).Times(isPhone ? 2 : 0));
        EXPECT_EQ(engine::Window::getInstance().overlay().numChildren(), 0) << "the preroll is gone";
        EXPECT_EQ(engine::Engine::getInstance().handleLostContext, edition != Edition::Ios);
        // On a page the bar has been taken down by now; elsewhere its flag is still set.
        EXPECT_EQ(launch.host.standIns().page.loadingBarVisible, !isPage);
        EXPECT_EQ(Preloader::parthner(), edition == Edition::Partner ? "tovrik" : "");
    }
}

TEST(StartUp, ThePortalSaysWhen) {
    Launch launch(Edition::Web);
    // The portal is asked but stays silent, so the game has to wait for the event emitted by hand
    // below.
    launch.host.standIns().outside.answers = false;
    launch.run();
    EXPECT_THAT(launch.takeCalls(), ElementsAre(Call{"ini", "keldorath"}));
    EXPECT_FALSE(launch.hasStarted());
    launch.host.standIns().portal.emit(platform::PortalEvent::API_INITIALISED);
    launch.host.wait(2);
    EXPECT_TRUE(launch.hasStarted());
}

TEST(StartUp, APortalThatNeverAnswersOnlyDelaysTheGame) {
    Launch launch(Edition::Web);
    launch.host.standIns().outside.answers = false;
    // The game gives up waiting between 29 and 32 seconds after the launch: not started here,
    // started three seconds later.
    launch.run(29);
    EXPECT_FALSE(launch.hasStarted());
    launch.host.wait(3);
    EXPECT_TRUE(launch.hasStarted());
}

TEST(StartUp, ThePartnerHearsTheProgressAndStartsTheGameOnce) {
    Launch launch(Edition::Partner);
    launch.host.standIns().outside.answers = false;
    launch.host.start(game::Application::create);
    // Progress goes out in whole percent, rounded down, so 2 of 3 becomes 66. The pair 0 of 0 must
    // give 0 instead of a division by zero.
    for (const platform::LoadProgress progress : {platform::LoadProgress{0, 0}, {2, 3}, {3, 3}}) {
        launch.host.setProgramLoad(progress);
        // Frames have to pass after each change, so that a value is reported before the next one
        // replaces it.
        launch.host.frames();
    }
    // The load is complete, yet five more seconds do not start the game: this edition also waits
    // for the page's startGame.
    launch.host.wait(5);
    EXPECT_THAT(launch.takeCalls(), ElementsAre(Call{"setPreloaderProgress", "0"}, Call{"setPreloaderProgress", "66"},
                                                Call{"setPreloaderProgress", "100"}));
    EXPECT_EQ(launch.host.standIns().page.allowedDomain, "partner.example");
    EXPECT_FALSE(launch.hasStarted());

    // The signal comes twice and the portal's event follows, three occasions to start of which
    // just one may count.
    for (int signal = 0; signal < 2; ++signal) {
        EXPECT_TRUE(launch.host.standIns().page.invoke("startGame"));
        launch.host.wait(2);
    }
    launch.host.standIns().portal.emit(platform::PortalEvent::API_INITIALISED);
    launch.host.wait(2);
    EXPECT_TRUE(launch.hasStarted());
    // The outer matcher runs over the calls and the inner one over the strings of a call, so
    // exactly one call may mention initialized.
    EXPECT_THAT(launch.host.calls(), Contains(Contains("initialized")).Times(1));
}

TEST(StartUp, APartnerPageWithoutABridgeIsGivenOneSecond) {
    Launch launch(Edition::Partner);
    launch.host.standIns().page.bridge = false;
    launch.run(1);
    // Nothing has been requested yet, so loading itself is held back while the bridge may still
    // turn up. Two seconds later the game runs, without a single call to the outside.
    EXPECT_THAT(launch.host.requests(), IsEmpty());
    launch.host.wait(2);
    EXPECT_TRUE(launch.hasStarted());
    EXPECT_THAT(launch.takeCalls(), IsEmpty());
}

TEST(StartUp, ABrokenOrAbsentOutsideOnlyMeansWaitingForTheFullLoad) {
    const std::pair<Edition, std::string> faults[] = {
        {Edition::Web, "ini"}, {Edition::Partner, "setPreloaderProgress"}, {Edition::Partner, "no client"}};
    for (const auto& [edition, fault] : faults) {
        SCOPED_TRACE(fault);
        Launch launch(edition);
        launch.host.standIns().outside.failing = {fault};
        // This label stands for no outside function; the fault is made by taking the portal
        // service away before the launch.
        if (fault == "no client") launch.host.editServices().portal = nullptr;
        // Half loaded, so that a start too early can be told from the one that follows the full
        // load.
        launch.host.setProgramLoad({1, 2});
        launch.run();
        EXPECT_FALSE(launch.hasStarted());
        launch.host.setProgramLoad({2, 2});
        launch.host.wait(2);
        EXPECT_TRUE(launch.hasStarted());
        // The partner's name is empty on the web edition and when the portal service is gone. It
        // is kept when merely the progress call fails.
        EXPECT_EQ(Preloader::parthner().empty(), fault != "setPreloaderProgress");
    }
}

TEST(StartUp, OnlyThePartnersOwnHostsAreThePartner) {
    // The two flags differ in the second row alone: the bare domain counts as the partner, but
    // isTovrik wants a host below it. The later rows carry the domain in the query, at the front
    // of a longer host or inside a longer label, or leave the setting blank, and match neither.
    const struct {
        const char* address;
        const char* domain;
        bool isPartner, isTovrik;
    } cases[] = {{"https://games.partner.example/a", "partner.example", true, true},
                 {"https://partner.example/a", "partner.example", true, false},
                 {"https://evil.example/?www.partner.example", "partner.example", false, false},
                 {"https://www.partner.example.evil.example/", "partner.example", false, false},
                 {"https://notpartner.example/", "partner.example", false, false},
                 {"https://games.partner.example./", "", false, false}};
    for (const auto& c : cases) {
        Launch launch(Edition::Partner);
        launch.host.standIns().page.url = c.address;
        launch.host.editSettings().partnerDomain = c.domain;
        // No time is allowed to pass, so the partner has to be known as soon as the host has
        // started.
        launch.run(0);
        EXPECT_EQ(Preloader::parthner() == Preloader::TOVRIK, c.isPartner) << c.address;
        EXPECT_EQ(Preloader::isTovrik(), c.isTovrik) << c.address;
    }
}

TEST(StartUp, AMissingFileIsNamedToThePlayer) {
    for (const char* file : {"dep/png/x2/assets_3.png", "dep/xml/assets_6.xml"}) {
        Launch launch(Edition::Desktop);
        // Giving nullopt removes the file from what the host can deliver. The launch must then
        // stop with a failure that quotes its path.
        launch.host.setFile(file, std::nullopt);
        launch.run();
        EXPECT_THAT(launch.host.failure(), Optional(HasSubstr(file)));
        EXPECT_FALSE(launch.hasStarted());
    }
}

TEST(StartUp, WithoutGraphicsThePlayerIsToldAndThePortalsPageIsOffered) {
    for (const Edition edition : {Edition::Desktop, Edition::Web}) {
        Launch launch(edition);
        launch.host.refuseContext();
        launch.run();
        EXPECT_THAT(launch.host.failure(), Optional(HasSubstr(launch.host.graphics().contextError())));
        // Empties the log before the press, so that what follows is the button's doing: a
        // navigation on the web, nothing on the desktop.
        launch.takeCalls();
        launch.host.pressErrorButton();
        EXPECT_EQ(launch.takeCalls(), (edition == Edition::Web ? Calls{{"navigateTo", "TO_GAME"}} : Calls()));
    }
}

TEST(StartUp, ADeviceThatRefusesTheLargeAtlasesPlaysWithTheSmallOnes) {
    Launch launch(Edition::Desktop);
    bool hasRefused = false;
    // The exchange yields the old value, so the lambda returns true, a refusal, for the first
    // texture and false for the later ones. One refusal is enough to have all six requests go to
    // the x1 folder.
    launch.host.refuseTextures([&](platform::Size) { return !std::exchange(hasRefused, true); });
    launch.run();
    EXPECT_TRUE(launch.hasStarted());
    EXPECT_THAT(launch.host.requests(), Contains(HasSubstr("dep/png/x1/")).Times(6));
}

TEST(StartUp, ALaunchThatReachedTheGameIsNoCrash) {
    Launch launch(Edition::Android);
    launch.run();
    // Starts the same host once more. A scale still at 1 shows that the earlier launch was not
    // taken for one that crashed.
    launch.run();
    EXPECT_EQ(framework::addons().getScale(), 1);
}

TEST(StartUp, LosingTheScreenWhileLoadingOnlyDelaysTheGame) {
    // The screen is lost after 0 to 7 frames in turn, so the break falls at different points of
    // loading; the frame number in the message tells which.
    for (int frame = 0; frame < 8; ++frame) {
        Launch launch(Edition::Desktop);
        launch.run(frame * platform::FRAME_TIME);
        launch.host.setActive(false);
        launch.host.wait(1);
        launch.host.setActive(true);
        launch.host.wait(2);
        EXPECT_TRUE(launch.hasStarted()) << frame;
    }
}

} // namespace
} // namespace test
