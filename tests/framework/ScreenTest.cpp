/*
 * Drives the framework through screen-level situations on a headless host: window sizes,
 * activation, a lost context, the preroll and the stage colour. Each test sets up the host before
 * launch, since sizes, files and refusals must be in place by then, and then steps frames. Results
 * are read from the view port, from screenshots, or from the events and outside calls that the run
 * has recorded.
 */
#include "engine/display/Quad.h"
#include "framework/FrameworkRun.h"
#include "framework/depositary/AddonsDepositary.h"
#include "framework/depositary/MorvaneGameFrameworkDepositaryManager.h"

namespace framework {
namespace {

using engine::Rect;

// Call this after launch() or start(), so that only what follows is recorded. launch() lets no
// frame pass, so the first context event is still heard.
void hearLifeCycle(FrameworkRun& run) {
    run.hear(addons(), {Events::READY, Events::QUENREL_CONTEXT3D_CREATE, Events::QUENREL_CONTEXT3D_ERROR,
                        Events::QUENREL_ACTIVE, Events::QUENREL_DIACTIVATE});
}

engine::Stage& overlay() {
    return engine::Window::getInstance().overlay();
}

// The 1024 by 768 picture is fitted whole and centred: at 1600x900 the height decides, 900 * 4 / 3
// = 1200 wide, leaving 200 on each side. The much larger screen size must have no influence here.
TEST(ViewPort, FollowsTheRealWindowOnDesktopAndWeb) {
    for (const Edition edition : {Edition::Desktop, Edition::Web}) {
        FrameworkRun run({.edition = edition, .size = {1600, 900}});
        run.host.setScreenSize({3840, 2160});
        run.start();
        // Held by reference, so the checks after each resize read the current values.
        const Rect& port = addons().quenrel()->viewPort;
        EXPECT_EQ(port, (Rect{200, 0, 1200, 900}));
        run.host.resize({600, 1000});
        EXPECT_EQ(port, (Rect{0, 275, 600, 450}));
        run.host.resize({480, 320});
        EXPECT_EQ(port, (Rect{27, 0, 427, 320}));
        EXPECT_EQ(addons().right(), 1024);
        EXPECT_EQ(addons().top(), 0);
    }
}

// The 640x960 screen counts as 960x640. Showing everything gives 640 * 4 / 3 = 853 wide with bars
// of 53.
TEST(ViewPort, FillsAPhonesScreenTurnedToLandscape) {
    FrameworkRun run(Edition::Ios);
    run.host.setScreenSize({640, 960});
    run.start();
    EXPECT_EQ(addons().quenrel()->viewPort, (Rect{53, 0, 853, 640}));
    EXPECT_EQ(addons().viewPort(), (Rect{0, 0, 480, 320}));

    run.scaleMode = MorvaneGameFrameworkAddons::ScaleMode::SCALE_NO_BORDER;
    run.start();
    // Without borders the width decides: 960 * 3 / 4 = 720 high, 80 more than the screen, so 40
    // pixels are cut at the top and at the bottom. In stage units that is 40 * 768 / 720 = 42.67.
    EXPECT_EQ(addons().quenrel()->viewPort, (Rect{0, -40, 960, 720}));
    EXPECT_NEAR(addons().top(), 42.67, 0.01);
    EXPECT_NEAR(addons().bottom(), 725.33, 0.01);
    EXPECT_EQ(addons().left(), 0);
}

TEST(ViewPort, ResizingABackgroundWindowDoesNotWakeTheGame) {
    FrameworkRun run;
    run.start();
    run.host.setActive(false);
    run.host.resize({800, 600});
    EXPECT_FALSE(addons().quenrel()->isStarted());
    EXPECT_EQ(addons().quenrel()->viewPort.width, 800);
}

// Context creation and readiness fall in successive frames, which is why single frames are stepped
// here. A restored context repeats the first event but not the second.
TEST(Ready, ComesOnceHoweverOftenTheContextIsMade) {
    FrameworkRun run(Edition::Android);
    run.launch();
    hearLifeCycle(run);
    run.host.setActive(true);
    run.host.frames();
    EXPECT_THAT(run.takeEvents(), ElementsAre("quenrel_context3d_create"));
    run.host.frames();
    EXPECT_THAT(run.takeEvents(), ElementsAre("addons_ready"));

    run.host.calls().clear();
    run.host.loseContext();
    run.host.restoreContext();
    run.settle();
    run.host.setActive(false);
    run.host.setActive(true);
    EXPECT_THAT(run.takeEvents(), ElementsAre("quenrel_context3d_create", "quenrel_diactive", "quenrel_active"));
    EXPECT_THAT(run.takeCalls(), ElementsAre("#initialized")) << "the modules must not start again";
}

TEST(Ready, NeverComesWithoutAContext) {
    FrameworkRun run;
    run.host.refuseContext();
    run.launch();
    hearLifeCycle(run);
    run.settle();
    EXPECT_THAT(run.events, ElementsAre("quenrel_context3d_error"));
}

TEST(Ready, AWebPageIgnoresActivation) {
    FrameworkRun run(Edition::Web);
    run.start();
    hearLifeCycle(run);
    run.host.setActive(false);
    EXPECT_THAT(run.events, IsEmpty());
    EXPECT_TRUE(addons().quenrel()->isStarted());
}

// One image fails, as it was never served, and the other is held, so readiness depends on the held
// one alone.
TEST(Preroll, HoldsReadyBackUntilItsImagesHaveLoadedOrFailed) {
    FrameworkRun run(Edition::Android);
    run.preroll = "absent.png";
    run.border = "slow.png";
    run.host.holdFile("slow.png");
    run.launch();
    run.hear(addons(), {Events::READY});
    run.settle();
    EXPECT_THAT(run.events, IsEmpty());
    run.host.releaseFile("slow.png");
    run.settle();
    EXPECT_THAT(run.events, ElementsAre("addons_ready"));
}

// The picture takes 160 of the 200 pixels, so each bar is 20 wide. The left bar shows the border's
// right half and the right bar its left half.
TEST(Preroll, CoversTheScreenAndLeavesOnlyItsBars) {
    FrameworkRun run({.edition = Edition::Android, .size = {200, 120}});
    run.host.setScreenSize({200, 120});
    run.preroll = plain({64, 48}, GREEN);
    run.border = halves({40, 40}, RED, BLUE);
    run.start();
    platform::Picture screen = run.host.screenshot();
    EXPECT_EQ(pixelAt(screen, 100, 108), GREEN) << "nothing is queued, so there is no progress bar";
    EXPECT_EQ(pixelAt(screen, 10, 60), BLUE);
    EXPECT_EQ(pixelAt(screen, 190, 60), RED);

    // Repeated clearing, in the same frame or a later one, must do no harm: the two overlay
    // children that remain are still there.
    addons().clearPreroll();
    addons().clearPreroll();
    run.host.frames();
    addons().clearPreroll();
    EXPECT_EQ(overlay().numChildren(), 2);
    screen = run.host.screenshot();
    EXPECT_EQ(pixelAt(screen, 100, 60), (Rgba{0, 0, 0, 255}));
    EXPECT_EQ(pixelAt(screen, 10, 60), BLUE);
}

TEST(Preroll, ItsBarFillsAsTheQueueLoads) {
    FrameworkRun run({.edition = Edition::Android, .size = {744, 558}});
    run.host.setScreenSize({744, 558});
    run.preroll = "preroll.png";
    run.serve("preroll.png", plain({8, 6}, BLUE));
    run.launch();
    MorvaneGameFrameworkDepositaryManager::instance().add<AddonsDepositary>();
    run.host.frames(2);
    // The preroll is pure blue, so red at this point can only come from the bar.
    const auto redAtBarEnd = [&run] { return pixelAt(run.host.screenshot(), 700, 533)[0]; };
    EXPECT_LT(redAtBarEnd(), 100);
    run.host.wait(1.2);
    EXPECT_GT(redAtBarEnd(), 200);
}

// After 2 of 30 frames red is 255 * 2 / 30 = 17, or 0x11. The new move starts from its own first
// colour: one frame of 4 gives green 120 / 4 = 0x1E and blue 240 * 3 / 4 = 0xB4. The old callback
// is dropped.
TEST(StageColour, ANewMoveTakesOverFromTheOld) {
    FrameworkRun run;
    run.start();
    addons().changeStageColor(0x000000, 0xFF0000, 30, [&] { run.events.emplace_back("old"); });
    run.host.frames(2);
    EXPECT_EQ(run.stage().color, 0x110000U);
    addons().changeStageColor(0x0000F0, 0x007800, 4, [&] { run.events.emplace_back("new"); });
    run.host.frames();
    EXPECT_EQ(run.stage().color, 0x001EB4U);
    run.host.frames(40);
    EXPECT_EQ(run.stage().color, 0x007800U);
    EXPECT_THAT(run.events, ElementsAre("new"));
}

TEST(StageColour, AmbilightTintsTheBandsWithThePicturesMean) {
    FrameworkRun run({.size = {400, 300}, .graphics = true});
    run.start();
    // Three of the five sampled columns.
    run.stage().addNew<engine::Quad>(512, 768, 0x96004B);
    addons().ambilight();
    run.settle();
    EXPECT_EQ(run.stage().color, 0U) << "there are no bands";

    run.host.resize({500, 300});
    addons().ambilight();
    run.settle();
    // Three fifths of 0x96004B over black: 150 * 3 / 5 = 0x5A and 75 * 3 / 5 = 0x2D.
    EXPECT_EQ(run.stage().color, 0x5A002DU);
}

} // namespace
} // namespace framework
