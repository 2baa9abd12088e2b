/*
 * Drives a running game through notifications, pop-ups and changes of focus, and checks what
 * ticks, sounds and is saved. The fixture starts a battle and counts TIMER_TICK, and
 * ticksInFiveFrames turns that into the main measure: 5 is a normal run, 0 a halt and 10 a doubled
 * timer. Other tests cover the order of start-up and tear-down, the progress stored after a win,
 * and the limits of the screen. Those that need a different launch build their own player.
 */
#include "engine/display/Quad.h"
#include "game/ApplicationFacade.h"
#include "game/controller/managers/SaveDataManager.h"
#include "game/model/GameProxy.h"
#include "game/model/ModelFixtures.h"
#include "game/model/data/Global.h"
#include "game/model/data/NotificationsConsts.h"
#include "game/model/data/XMLassets.h"
#include "game/view/game/Tile.h"
#include "game/view/media/Music.h"
#include "game/view/media/SoundFX.h"
#include "support/TestLevel.h"

#include <gmock/gmock.h>

namespace game {
namespace {

class FlowTest : public testing::Test {
protected:
    FlowTest() {
        test::overhear(TIMER_TICK, [this] { ++_ticks; });
    }

    // The count is reset first, so ticks from earlier steps of a test do not matter.
    int ticksInFiveFrames() {
        _ticks = 0;
        player.frames(5);
        return _ticks;
    }

    // Must stay above game: members are built in this order, and the proxy exists only once the
    // battle has been launched.
    test::Battle player;
    GameProxy& game = proxy<GameProxy>();

private:
    int _ticks = 0;
};

// One line of text lets a failed comparison show the whole order at once.
std::string joined(const std::vector<std::string>& names) {
    std::string line;
    for (const std::string& name : names)
        line += (line.empty() ? "" : " ") + name;
    return line;
}

TEST(StartUpTest, AddsTheProxiesAndMediatorsInTheirOrder) {
    playtest::Player player;
    player.awaitForm("FormMenu");
    // The order is part of the expectation, so a new proxy has to be entered at its exact place.
    EXPECT_EQ(
        joined(engine::Facade::getInstance().proxyNames()),
        "UIComponentProxy FormsProxy GameProxy PopUpProxy ViewElementsProxy TowersProxy UnitsProxy ShellsProxy "
        "ExplosionsProxy DebrisProxy ShootEffectProxy AfterHitEffectProxy SubUnitsProxy FullenProxy TowerMenuProxy "
        "ResourcesProxy ScoreProgressesProxy TowersSlotsProxy MessageProxy GateProxy RoofTowerProxy ResourcesTFsProxy "
        "ParticleProxy BlackScreenProxy HealthBarProxy MagicProxy AfterMagicEffectProxy DecorsProxy ScoreProxy");
    EXPECT_EQ(joined(engine::Facade::getInstance().mediatorNames()),
              "UIComponentsMediator FormsMediator PopUpMediator GameMediator Mediator TowersMediator UnitsMediator "
              "ShellsMediator ExplosionsMediator DebrisAllMediator ShootEffectsAllMediator AfterHitEffectsAllMediator "
              "SubUnitsMediator FullensMediator TowerMenuMediator ResourcesMediator ScoreProgressesMediator "
              "MessagesMediator GateMediator RoofMediator ResourcesTFsMediator ParticlesMediator HealthBarsMediator "
              "MagicsMediator AfterMagicEffectsMediator DecorsAllMediator");
}

TEST(StartUpTest, AChangeOfFocusBeforeThereIsAModelDoesNothing) {
    // The bare run has no GameProxy, so both notifications arrive before there is anything to
    // pause.
    const test::BareRun run;
    ApplicationFacade::getInstance();
    EXPECT_NO_THROW(postNotification(PAUSE_GAME, false));
    EXPECT_NO_THROW(postNotification(RESUME_GAME));
}

// The flag means different things in the two directions. Blocking sets the pause state in either
// case and halts the tick only on true; unblocking starts the tick in either case and leaves the
// pause state only on true.
TEST_F(FlowTest, BlockingStopsTheTickOnlyWhenAskedAndUnblockingAlwaysStartsIt) {
    game.globalTimer.startTimer();
    EXPECT_EQ(ticksInFiveFrames(), 5) << "a second start must not double the tick";

    postNotification(BLOCK_GAME, false);
    EXPECT_EQ(Global::applicationState(), Constants::APP_STATE_PAUSE);
    EXPECT_EQ(ticksInFiveFrames(), 5);
    postNotification(BLOCK_GAME, true);
    EXPECT_EQ(ticksInFiveFrames(), 0);

    postNotification(UN_BLOCK_GAME, false);
    EXPECT_EQ(Global::applicationState(), Constants::APP_STATE_PAUSE);
    EXPECT_EQ(ticksInFiveFrames(), 5);
    postNotification(UN_BLOCK_GAME, true);
    EXPECT_EQ(Global::applicationState(), Constants::APP_STATE_GAMEPLAY);
}

// Two frames of half a second must give exactly two ticks of 0.5. Restarting inside the listener
// may neither add a tick to the same frame nor lose the next one.
TEST(GlobalTimerTest, ALongFrameIsOneTickEvenIfTheTimerIsRestartedDuringIt) {
    playtest::Player player({.host = {.step = 0.5}});
    player.awaitForm("FormMenu");
    std::vector<double> steps;
    test::overhear(TIMER_TICK, [&](double step) {
        steps.push_back(step);
        proxy<GameProxy>().globalTimer.stopTimer();
        proxy<GameProxy>().globalTimer.startTimer();
    });
    player.frames(2);
    EXPECT_THAT(steps, testing::ElementsAre(0.5, 0.5));
}

TEST_F(FlowTest, APauseSilencesAndHaltsUntilItIsUndone) {
    const double music = Music::getVolume();
    // With silent music the comparison after the resume would hold without proving anything.
    ASSERT_GT(music, 0);
    Global::soundOn() = false;
    SoundFX::setVolume(0);

    postNotification(PAUSE_GAME, false);
    // The second pause must not store the silence of the first as the volume to return to, or the
    // music would stay at 0.
    postNotification(PAUSE_GAME, false);
    EXPECT_EQ(ticksInFiveFrames(), 0);
    EXPECT_EQ(Music::getVolume(), 0);

    postNotification(RESUME_GAME);
    EXPECT_EQ(ticksInFiveFrames(), 5);
    EXPECT_EQ(Music::getVolume(), music);
    EXPECT_EQ(SoundFX::getVolume(), 0) << "what the player switched off stays off";
}

// The tween takes 0.2 seconds and each wait lasts 0.5. Without the flag it ends at 100 during the
// pause; with it the box stays at 0 and gets there only after the resume.
TEST_F(FlowTest, TweensStandStillOnlyInAPauseThatAsksForIt) {
    for (const bool tweenStop : {false, true}) {
        const auto box = std::make_shared<Quad>(1, 1);
        Tweener::addTween(*box, {{Prop::x, 100}}, {.time = 0.2});
        postNotification(PAUSE_GAME, tweenStop);
        player.wait(0.5);
        EXPECT_EQ(box->x, tweenStop ? 0 : 100);
        postNotification(RESUME_GAME);
        player.wait(0.5);
        EXPECT_EQ(box->x, 100);
    }
}

TEST_F(FlowTest, ComingBackToTheWindowLeavesThePausePopUpInCharge) {
    player.press("Button_MainMenu");
    player.awaitComponent("ComponentPopUpPause");
    player.focus(false);
    player.frames(3);
    player.focus(true);
    // Regaining the focus must not undo the pause of the pop-up, so the tick and the music stay
    // off and only the effects return.
    EXPECT_EQ(ticksInFiveFrames(), 0);
    EXPECT_EQ(Music::getVolume(), 0);
    EXPECT_GT(SoundFX::getVolume(), 0);

    player.answer("ComponentPopUpPause", "Button_Game");
    EXPECT_EQ(ticksInFiveFrames(), 5);
    EXPECT_GT(Music::getVolume(), 0);
}

TEST_F(FlowTest, APopUpThatFinishesClosingInTheBackgroundWaitsForThePlayer) {
    player.press("Button_MainMenu");
    player.awaitComponent("ComponentPopUpPause");
    // The pop-up has only begun to close when the focus goes, and the wait lets it finish in the
    // background.
    player.press("Button_Game");
    player.focus(false);
    player.wait(1);
    EXPECT_FALSE(playtest::isOpen("ComponentPopUpPause"));
    // Closing would normally start the timer, but without the focus that is put off until the
    // player is back.
    EXPECT_FALSE(game.globalTimer.isRunning());
    EXPECT_EQ(Music::getVolume() + SoundFX::getVolume(), 0);

    player.focus(true);
    EXPECT_EQ(ticksInFiveFrames(), 5);
    EXPECT_GT(Music::getVolume(), 0);
}

TEST_F(FlowTest, ATearDownGoesInOrderAndLeavesNoLevel) {
    ASSERT_EQ(game.arrTiles.size(), 8U);
    // A weak pointer does not keep the tile alive, so its expiry later shows that nothing else
    // holds it either. Row 7 and column 12 of 86 each give y = 602 and x = 1032.
    const std::weak_ptr<Tile> corner = game.arrTiles[7].at(12);
    EXPECT_EQ(game.dicTilesStates().at("7_12_tile"), corner.lock().get());
    EXPECT_EQ(corner.lock()->position(), (Point{1032, 602}));

    // Notifications are compared by address, which tells them apart without names.
    std::vector<const Notification<>*> heard;
    const std::vector order{&REMOVE_ALL_UNITS,
                            &REMOVE_ALL_TOWERS,
                            &REMOVE_ALL_MAGICS,
                            &REMOVE_ALL_EXPLOSIONS,
                            &REMOVE_ALL_RESOURCES_TFS,
                            &REMOVE_ALL_DECORS,
                            &REMOVE_ALL_SHELLS,
                            &CLEAR_GAME,
                            &QUICK_EXIT};
    for (const auto* notification : order)
        test::overhear(*notification, [&heard, notification] { heard.push_back(notification); });
    postNotification(STOP_GAME, {.destroy = true, .quickExit = true});

    EXPECT_EQ(heard, order);
    EXPECT_TRUE(corner.expired());
    EXPECT_TRUE(game.arrUnitsWaves().empty());
    // Without a level the base tower still counts as available and the others do not.
    EXPECT_TRUE(game.isTowerSlotAvailable("TowerBase"));
    EXPECT_FALSE(game.isTowerSlotAvailable("TowerWall"));
    EXPECT_THROW(game.currBgNum(), DataError);

    game.parseXML(false);
    game.showTilesIds = true;
    // The field has 8 rows of 13 tiles, and with showTilesIds each tile brings two children: 208
    // in all.
    EXPECT_EQ(game.fieldContainer()->numChildren(), 2 * 8 * 13);
}

// A win equal to the best moves on as well. After level 9 the save stands at 10; level 5 with one
// star changes nothing, but with two stars again it sets the save to 6. Level 30 is the last, so
// the save stays at 30.
TEST_F(FlowTest, OnlyAWinAsGoodAsTheBestMovesOn) {
    const struct {
        int level, stars, bestAfter, savedLevel;
    } wins[] = {{5, 2, 2, 6}, {9, 1, 1, 10}, {5, 1, 2, 10}, {5, 2, 2, 6}, {30, 3, 3, 30}, {4, 3, 3, 5}};
    for (const auto& win : wins) {
        game.selectedLvlOnMap = levelKey(win.level);
        game.parseXML(false);
        game.nextLevel(win.stars);
        const SaveRecord saved = *SaveDataManager::getInstance().getGameSavedData();
        EXPECT_EQ(saved.objLevelsStates->at(levelKey(win.level)).stLen, win.bestAfter);
        EXPECT_EQ(saved.lastCompletedLvl, win.savedLevel);
    }
    // The win on level 4 opened level 5 again.
    EXPECT_EQ(game.objLevelsStates.at("level_5").stLen, 2) << "opening a finished level must not wipe its stars";
    EXPECT_FALSE(game.objLevelsStates.contains("level_31"));
}

// Row 9 and column 20 lie outside the 8 by 13 field. Such a tower is passed over without an error,
// and the level still starts.
TEST(StartTowersTest, OneOffTheFieldIsSkippedAndTheRestStand) {
    test::Battle player({.towers = {{"b_1", {9, 20}}, {"b_0", {6, 6}}}});
    const auto towers = player.state().towers;
    ASSERT_EQ(towers.size(), 1U);
    EXPECT_EQ(towers[0].id, "TowerBase");
}

TEST_F(FlowTest, TheScreenBoundsHaveTheirMargins) {
    const auto box = std::make_shared<Quad>(50, 50);
    // The limits themselves are still on the stage: x from -150 to 1174 and y from -100 to 668. In
    // these cases the shoot area depends on x alone, so a box at x = 50 is inside it even at y =
    // 669, and one at 49 is not.
    const struct {
        Point position;
        bool outOfStage, outOfShootArea;
    } cases[] = {{{-150, 0}, false, true}, {{-151, 0}, true, true},  {{1174, 668}, false, true},
                 {{1175, 0}, true, true},  {{50, 669}, true, false}, {{1039, -101}, true, false},
                 {{49, -100}, false, true}};
    for (const auto& [position, outOfStage, outOfShootArea] : cases) {
        box->setPosition(position);
        // No two cases share an x, so it is enough to name the one that failed.
        EXPECT_EQ(Global::isOutOfStage(*box), outOfStage) << position.x;
        EXPECT_EQ(Global::isOutOfShootArea(*box), outOfShootArea) << position.x;
    }
}

} // namespace
} // namespace game
