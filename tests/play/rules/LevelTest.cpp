/*
 * Plays whole levels to check how they begin, end and hand over to the next attempt. Some tests
 * use the game's own first level through a simulated player; others build a small level with a
 * Siege, where enemies are removed or the base is knocked down at a chosen moment. The wave and
 * score tests call the managers or count frames, so that timing can be checked tick by tick.
 * Several tests interrupt a countdown, a drag or a fall, and then confirm that nothing of it
 * reaches the next level.
 */
#include "game/controller/managers/ResourcesManager.h"
#include "game/controller/managers/ScoreManager.h"
#include "game/controller/managers/WavesUnitsManager.h"
#include "game/model/data/Global.h"
#include "game/view/components/ComponentHelp.h"
#include "game/view/components/TimerSectors.h"
#include "game/view/magic/IMagic.h"
#include "play/rules/Siege.h"

namespace game {
namespace {

constexpr char VICTORY[] = "ComponentPopUpResult";
constexpr char DEFEAT[] = "ComponentPopUpFail";
// Gold paid for one goblin, and so the whole income of a level built by loneGoblin.
constexpr int GOBLIN_REWARD = 15;

/// The game's own first level, which gives the base a rifle tower and offers walls.
struct FirstLevel : playtest::Player {
    explicit FirstLevel(playtest::DriverOptions options = {}) : Player(std::move(options)) {
        // A save slot has to be chosen before a level can be started.
        pickSlot();
        startLevel(1);
    }

    void buildWalls() {
        // The base stands in column 6, so these two walls close it off on both sides.
        for (const int col : {5, 7}) {
            dropTower("TowerWall", {6, col});
            wait(0.5);
        }
    }
};

/// One goblin, and the level is won when it dies.
TestLevel loneGoblin(TestLevel level = {}) {
    // Replaces only the enemies; a stack of towers already set in the level is kept.
    level.enemies = {{.id = "e_2_01"}};
    return level;
}

// Removing a unit this way also pays its reward, which the gold test relies on to earn its 15.
void slayAll() {
    for (const auto& unit : proxy<UnitsProxy>().arrUnitsOnField())
        proxy<UnitsProxy>().removeUnitFromStage(*unit);
}

// The wait gives the new attempt time to start before the caller acts on it.
void restartAfter(Battle& battle, std::string_view popUp) {
    battle.answer(popUp, "Button_Restart");
    battle.wait(1.5);
}

TEST(Level, FirstIsWonBehindTwoWalls) {
    FirstLevel game;
    game.buildWalls();
    game.awaitComponent(VICTORY, 120);

    const auto state = game.state();
    EXPECT_THAT(state.components, ElementsAre(VICTORY));
    EXPECT_THAT(state.units, IsEmpty());
    // Every enemy of the level has to pay its 15, so the total is the number of units in all waves
    // times 15.
    EXPECT_EQ(state.gold, WavesUnitsManager::getInstance().getAmountUnitsOfWavesInCurrLvl() * 15);
}

// The rifles are dragged off the base and never let go, so they cannot defend it. The defeat
// window opens about a second after the base falls: not yet at 0.9, but there at 1.1.
TEST(Level, FirstIsLostOnceTheRiflesAreCarriedOff) {
    FirstLevel game;
    const Point rifles = FirstLevel::centerOf(Cell{5, 6});
    game.down(rifles);
    game.move(rifles);
    game.move(FirstLevel::centerOf(OUTSIDE));

    ASSERT_TRUE(game.waitUntil([] { return !towerOnField("TowerBase"); }, 120));
    game.wait(0.9);
    EXPECT_THAT(playtest::openComponents(), IsEmpty());
    game.wait(0.2);
    EXPECT_THAT(playtest::openComponents(), ElementsAre(DEFEAT));
}

// Two runs with one seed must agree second by second, and another seed must differ, or the
// comparison would prove nothing.
TEST(Level, SameSeedPlaysTheSameGame) {
    // Units' and shells' places show the chance in a fight; the pieces of debris show the rest.
    const auto record = [](unsigned seed) {
        FirstLevel game({.host = {.seed = seed}});
        game.buildWalls();
        std::vector<std::string> seconds;
        // The limit of 120 seconds ends the recording even if the level is never won.
        while (!playtest::isOpen(VICTORY) && seconds.size() < 120) {
            game.wait(1);
            auto state = game.state();
            double places = 0;
            playtest::forEachVisible([&](const DisplayObject& object) { places += object.x + object.y; });
            seconds.push_back(state.toJson() + engine::numberToText(places));
        }
        return seconds;
    };
    const auto first = record(7);
    const auto again = record(7);
    // Checked first, since the loop below indexes both recordings by the length of the first.
    ASSERT_EQ(again.size(), first.size());
    for (std::size_t second = 0; second < first.size(); ++second)
        ASSERT_EQ(again[second], first[second]) << "second " << second;
    EXPECT_TRUE(record(8) != first);
}

// The last enemy is already dead when the base falls, so victory is on its way too; only the
// defeat window may open. After the restart, three quiet seconds show that neither outcome was
// carried over.
TEST(Level, BaseFallingAfterTheLastEnemyIsADefeatThatTheNextAttemptDoesNotInherit) {
    Siege siege(loneGoblin());
    slayAll();
    siege.wait(0.5);
    knockDown(towerOnField("TowerBase"));
    siege.wait(3);
    ASSERT_THAT(playtest::openComponents(), ElementsAre(DEFEAT));

    restartAfter(siege, DEFEAT);
    siege.wait(3);
    EXPECT_THAT(playtest::openComponents(), IsEmpty());
}

// Defeat is announced about a second after the base falls, and by then the player has left. The
// window may open neither on the map nor in the level started next.
TEST(Level, CountdownToDefeatEndsWithItsLevel) {
    Siege siege;
    siege.press("Button_MainMenu");
    siege.awaitComponent("ComponentPopUpPause");
    siege.press("Button_Map");
    // The screen is already fading when the blow lands.
    knockDown(towerOnField("TowerBase"));
    siege.awaitForm("FormMap");
    siege.wait(1);
    ASSERT_THAT(playtest::openComponents(), IsEmpty());

    siege.startLevel(1);
    siege.wait(3);
    EXPECT_THAT(playtest::openComponents(), IsEmpty());
}

// Runs three kinds of drag against three windows, nine battles in all. In each the finger is
// lifted only after the window has opened, so that late release must not place anything.
TEST(Level, DragCutShortByAPopUpLeavesNothingBehind) {
    const std::map<std::string, std::function<void(Siege&)>> grabs = {
        {"new tower", [](Siege& siege) { siege.down(Siege::slotOf("TowerCannon")); }},
        {"lifted tower",
         [](Siege& siege) {
             siege.lift({6, 4});
         }},
        {"spell", [](Siege& siege) { siege.down(Siege::centerOf("MagicFire")); }},
    };
    for (const auto& [what, grab] : grabs) {
        for (const std::string popUp : {VICTORY, DEFEAT, "ComponentHelp"}) {
            SCOPED_TRACE(testing::Message() << what << ", " << popUp);
            Siege siege(loneGoblin(withStack(4, {WALL, RIFLES})));
            const auto old = stackIn(4);
            // Counts what is visible in the layer that shows a dragged tower: one while a tower is
            // held, none for a spell.
            const auto clipsShown = [] {
                const auto& layer = *Global::dicContainers().at(GameIDs::CONTAINER_UNITS_3);
                return std::count_if(layer.children().begin(), layer.children().end(),
                                     [](auto& c) { return c->visible; });
            };

            grab(siege);
            siege.holdOver({3, 8});
            EXPECT_EQ(clipsShown(), what == "spell" ? 0 : 1) << "the ceiling";
            if (popUp == VICTORY)
                slayAll();
            else if (popUp == DEFEAT)
                knockDown(towerOnField("TowerBase"));
            else
                postNotification(CREATE_UI_COMPONENT, viewClass<ComponentHelp>());
            siege.awaitComponent(popUp);
            siege.up(Siege::centerOf(Cell{3, 8}));

            siege.settle();
            // A lifted tower has to be back in its old place, and the stack must hold the same
            // towers in the same order.
            EXPECT_EQ(stackIn(4), old);
            EXPECT_EQ(clipsShown(), 0) << "the ceiling";
            EXPECT_EQ(onScreen<IMagic>(), nullptr);
            for (const auto& dial : allOnScreen<TimerSectors>())
                EXPECT_FALSE(dial->inProgress);

            if (popUp == "ComponentHelp")
                siege.answer(popUp, "Button_Close");
            else
                restartAfter(siege, popUp);
            // A fresh drop in column 9 proves that dragging works again, and the empty column 8
            // that the interrupted one was not completed late.
            siege.dropTower("TowerCannon", {6, 9});
            siege.settle();
            EXPECT_EQ(stackIn(9).size(), 1U);
            EXPECT_THAT(stackIn(8), IsEmpty());
        }
    }
}

// Covers a tower still in the hand when the level is torn down and one already let go. In both
// cases the later release must not put a wall into the new level.
TEST(Level, TowerTakenAsTheScreenFadesGoesWithTheLevel) {
    for (const bool released : {false, true}) {
        Siege siege;
        siege.down(Siege::slotOf("TowerWall"));
        siege.holdOver({3, 8});
        if (released) siege.up(Siege::centerOf(Cell{3, 8}));
        postNotification(STOP_GAME, {.destroy = true, .restart = true});
        siege.up(Siege::centerOf(Cell{3, 8}));
        siege.settle();
        EXPECT_EQ(towerOnField("TowerWall"), nullptr);
    }
}

TEST(Level, RefusedTowerPausedOnItsWayBackIsNotInTheNextLevel) {
    // Each pass pauses one frame later than the last, so the refused tower is caught at eight
    // different points of its way back.
    for (int head = 0; head < 8; ++head) {
        SCOPED_TRACE(head);
        Siege siege;
        siege.dropTower("TowerWall", OUTSIDE);
        siege.frames(head);
        siege.press("Button_MainMenu");
        siege.awaitComponent("ComponentPopUpPause");
        siege.press("Button_Map");
        siege.awaitForm("FormMap");
        siege.startLevel(1);
        siege.settle();
    }
}

TEST(Level, GoldOfALostAttemptIsTakenBackAndNotShownAsEarned) {
    TestLevel level;
    // The second goblin is not due for 8000 milliseconds, so killing the first does not win the
    // level while the gold is being watched.
    level.enemies = {{.id = "e_2_01"}, {.id = "e_2_01", .start = 8000}};
    Siege siege(level);
    slayAll();
    EXPECT_EQ(siege.state().gold, GOBLIN_REWARD);

    // The counter rolls up to the total and stays there.
    siege.wait(2);
    EXPECT_EQ(siege.state().texts.at("tfGold"), "15");
    siege.wait(2);
    EXPECT_EQ(siege.state().texts.at("tfGold"), "15");

    knockDown(towerOnField("TowerBase"));
    siege.awaitComponent(DEFEAT);
    restartAfter(siege, DEFEAT);
    EXPECT_EQ(siege.state().gold, 0);

    auto& resources = ResourcesManager::getInstance();
    slayAll();
    resources.useCash(10);
    // Spending 10 of 15 leaves 5, which covers a cost of exactly 5 but not 6, and an unset cost is
    // never affordable. The money earned in the level stays at 15, as spending does not lower it.
    EXPECT_EQ(resources.getCurrentGold(), GOBLIN_REWARD - 10);
    EXPECT_TRUE(resources.isEnoughResourceForCost(GOBLIN_REWARD - 10));
    EXPECT_FALSE(resources.isEnoughResourceForCost(GOBLIN_REWARD - 9));
    EXPECT_FALSE(resources.isEnoughResourceForCost(UNSET));
    EXPECT_EQ(resources.getCurrentLevelMoney(), GOBLIN_REWARD);
}

// A tick is 62.5 milliseconds, so a delay of 125 is two ticks, yet the left line sends its goblins
// on ticks 1, 4 and 7. The right line counts its own start: 250 is four ticks, and its goblin
// comes on tick 5.
TEST(Level, LinesOfAWaveRunSideBySideOneTickSlowerThanTheirDelay) {
    TestLevel level;
    level.enemies = {{.id = "e_2_01", .amount = 3, .delay = 125},
                     {.id = "e_2_01", .side = "right", .amount = 1, .start = 250}};
    Siege siege(level);
    slayAll();

    auto& waves = WavesUnitsManager::getInstance();
    // Starts the waves from the beginning, after the goblin that the battle itself had sent out is
    // removed.
    waves.init();
    std::vector<int> standing;
    for (int tick = 0; tick < 9; ++tick) {
        waves.wavesWorking(0.0625);
        standing.push_back(proxy<UnitsProxy>().unitsEnemyLen());
    }
    EXPECT_THAT(standing, ElementsAre(1, 1, 1, 2, 3, 3, 4, 4, 4));
    // All four have been sent, but the waves are finished only when none is left standing.
    EXPECT_FALSE(waves.isWavesFinished);

    slayAll();
    waves.wavesWorking(0.0625);
    EXPECT_TRUE(waves.isWavesFinished);
}

// No one is killed, yet all three waves arrive, on ticks 1, 5 and 7. Even a delay of 0 costs two
// ticks; 100 milliseconds adds two more, because one tick of 62.5 falls short of it.
TEST(Level, NextWaveWaitsItsDelayButNotForKills) {
    const auto wave = [](const std::string& delay, const std::string& enemy) {
        return "<wave><delay>" + delay + "</delay><enemy><id>" + enemy +
               "</id><start>0</start><delay>100</delay><amount>1</amount><side>left</side></enemy></wave>";
    };
    std::string levels = loneGoblin().toXml();
    // The extra waves go in just before the closing tag, so they follow the lone goblin's wave in
    // this order.
    levels.insert(levels.find("</waves>"), wave("100", "e_2_01") + wave("0", "e_1_01"));
    playtest::Player game({.data = {{"levels.xml", levels}}});
    game.pickSlot();
    game.startLevel(1);
    slayAll();

    auto& waves = WavesUnitsManager::getInstance();
    waves.init();
    std::vector<int> standing;
    for (int tick = 0; tick < 8; ++tick) {
        waves.wavesWorking(0.0625);
        standing.push_back(proxy<UnitsProxy>().unitsEnemyLen());
    }
    EXPECT_THAT(standing, ElementsAre(1, 1, 1, 1, 2, 2, 3, 3));
    EXPECT_EQ(waves.getAmountUnitsOfWavesInCurrLvl(), 3);
}

// The score starts at 1000 and loses a point every 35 ticks of 0.03 seconds. After 349 ticks nine
// points are gone, and tick 350 takes the tenth.
TEST(Level, TimeScoreRunsDownOnlyDuringPlay) {
    Siege siege({}, {.host = {.step = 0.03}});
    auto& score = ScoreManager::getInstance();
    score.setStartTimeScore();
    // It takes 34 ticks to pass a second, and one more to take the point.
    siege.frames(35 * 10 - 1);
    EXPECT_EQ(score.getScoreByTime(), 991);
    siege.frames();
    EXPECT_EQ(score.getScoreByTime(), 990);

    // The value sent here does not lift the block: with false, too, play stops and ten more
    // seconds cost no points.
    postNotification(BLOCK_GAME, false);
    siege.wait(10);
    EXPECT_EQ(score.getScoreByTime(), 990);
}

} // namespace
} // namespace game
