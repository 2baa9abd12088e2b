/*
 * Follows the help, result and pause pop-ups of a battle and what each way out of them does to the
 * gold and the save. The result tests finish a level, read score or gold while the pop-up is open,
 * leave by one button and compare the state or the save with what they expect. helpPage() reads
 * the help from its dots and its picture together, so the two cannot drift apart unnoticed.
 */
#include "game/view/components/ButtonSwitcher.h"
#include "play/screens/Visitor.h"

namespace test {
namespace {

using testing::Contains;
using testing::Not;

/// The page whose dot is lit, which must be the page that shows; 0 for none.
int helpPage() {
    int lit = 0;
    for (int page = 1; page <= 7; ++page) {
        if (!dynamic_cast<game::ButtonSwitcher&>(*Visitor::find("ButtonSwitcher_" + std::to_string(page))).included())
            continue;
        // The exchange hands back the page found before, which must still be 0; a second lit dot
        // fails here.
        EXPECT_EQ(std::exchange(lit, page), 0) << "two dots are lit";
    }
    // Frames count from 0 and pages from 1: page 6 is frame 5, and with no dot lit the first
    // picture shows.
    EXPECT_EQ(Visitor::frameOf("helpPictures"), std::max(lit - 1, 0));
    return lit;
}

TEST(Help, TurnsItsPagesAndStopsAtBothEnds) {
    Visitor player;
    player.pickSlot();
    player.startLevel(1);
    player.press("Button_Help");
    player.awaitComponent("ComponentHelp");

    // Opened without a page, the help starts with no dot lit. Going left stays at 0 or at 1, going
    // right stops at 7, and pressing the dot of the page that shows does not put it out.
    const std::pair<const char*, int> presses[] = {
        {"Button_page_left", 0}, {"Button_page_right", 1}, {"Button_page_left", 1},  {"ButtonSwitcher_6", 6},
        {"ButtonSwitcher_6", 6}, {"Button_page_right", 7}, {"Button_page_right", 7}, {"Button_page_left", 6},
    };
    for (const auto& [button, page] : presses) {
        player.press(button);
        EXPECT_EQ(helpPage(), page) << "after " << button;
    }
}

TEST(Help, AskedForWhileTheLevelsOwnIsOnItsWayShowsOnce) {
    Visitor player(platform::Edition::Desktop, /*helpPage=*/4);
    player.pickSlot();
    player.press("BattleMarker_level_1");
    // Returns as soon as the battle is on the screen, while the level's own help has yet to open,
    // so the press below is a second request for it.
    ASSERT_TRUE(player.waitUntil([] { return playtest::formOnScreen() == "FormGame"; }, 2));

    player.press("Button_Help");
    player.awaitComponent("ComponentHelp");
    EXPECT_EQ(helpPage(), 4);
    player.answer("ComponentHelp", "Button_Close");
    player.wait(1);

    EXPECT_THAT(playtest::openComponents(), testing::IsEmpty());
}

TEST(Result, TheMapButtonSavesTheWinAndItsScoreButSubmitsNothing) {
    Visitor player(platform::Edition::Web);
    player.pickSlot();
    player.startLevel(1);
    player.win();
    const int score = player.number("tfCurrScore");

    player.go("Button_MainMenu", "FormMap");

    Json save = player.saved("Slot1");
    EXPECT_EQ(save["score"], score);
    EXPECT_EQ(save["dicLvlsScore"]["level_1"], score);
    EXPECT_EQ(save["objLevelsStates"]["level_1"]["stLen"], 3);
    // A call is recorded as a list of texts: the inner Contains looks for the name within one
    // call, the outer one goes through the calls.
    EXPECT_THAT(player.state().calls, Not(Contains(Contains("sendTemporaryScore"))));
}

TEST(Result, ALowerScoreLeavesTheBestAndStillSubmitsTheTotal) {
    Visitor player(platform::Edition::Web);
    Json slot = Visitor::slotAt(2, 0);
    slot["score"] = 9000;
    slot["dicLvlsScore"] = {{"level_1", 9000}};
    player.prepare("Slot1", slot);
    player.pickSlot();
    player.startLevel(1);
    player.win();
    EXPECT_LT(player.number("tfCurrScore"), 3000);
    EXPECT_EQ(player.number("tfTotalScore"), 9000);

    player.go("Button_nextLevel", "FormMap");

    EXPECT_EQ(player.saved("Slot1")["dicLvlsScore"]["level_1"], 9000);
    EXPECT_THAT(player.state().calls, Contains(testing::IsSupersetOf({"sendTemporaryScore", "9000"})));
}

TEST(Result, AWinWithFewerStarsThanBeforeKeepsItsGoldByEitherButton) {
    const std::tuple<int, const char*, const char*> exits[] = {{1, "Button_MainMenu", "FormMap"},
                                                               {30, "Button_nextLevel", "FormVictory"}};
    for (const auto& [level, button, form] : exits) {
        SCOPED_TRACE(button);
        const std::string key = "level_" + std::to_string(level);
        Visitor player;
        Json slot = Visitor::slotAt(30, 100);
        // For level 1 this raises the two stars that slotAt() gave; for level 30 it marks as
        // finished a level that was merely available.
        slot["objLevelsStates"][key] = {{"state", "level_state_finished"}, {"stLen", 3}};
        player.prepare("Slot1", slot);
        player.pickSlot();
        player.startLevel(level);

        // Let the king lose a star, then crush his attackers.
        ASSERT_TRUE(player.waitUntil([&] { return player.state().towers.at(0).hp < 200; }, 60));
        // win() builds at once and earns all three stars, so here the towers are dropped only
        // after the damage is done.
        for (int col : {5, 4}) {
            player.dropTower("TowerRifles", {5, col});
            player.wait(0.6);
        }
        player.awaitComponent("ComponentPopUpResult", 60);
        player.wait(1);
        // The stars light one by one, so only after the wait does frame 0 mean that the third was
        // not won.
        ASSERT_EQ(player.frameOf("star_3"), 0);
        const int gold = player.state().gold;
        ASSERT_GT(gold, 100);

        player.go(button, form);
        EXPECT_EQ(player.saved("Slot1")["gold"], gold);
        EXPECT_EQ(player.saved("Slot1")["objLevelsStates"][key]["stLen"], 3);
    }
}

TEST(Result, RestartingDiscardsTheWinAndItsGold) {
    Visitor player;
    player.pickSlot();
    player.startLevel(1);
    player.win();
    ASSERT_GT(player.state().gold, 0);

    player.go("Button_Restart", "FormGame");

    const auto state = player.state();
    EXPECT_EQ(state.gold, 0);
    EXPECT_EQ(state.texts.at("tfTowers"), "0/8");
    EXPECT_EQ(state.appState, "app_state_gameplay");
    // The win reaches the save when the result is left for the map; after a restart the level is
    // still merely available there.
    EXPECT_EQ(player.saved("Slot1")["objLevelsStates"]["level_1"]["state"], "level_state_available");
}

TEST(Pause, LeavingForTheMapTakesBackTheGoldOfTheLevel) {
    Visitor player;
    player.prepare("Slot1", Visitor::slotAt(1, 70));
    player.pickSlot();
    player.startLevel(1);
    player.dropTower("TowerRifles", {6, 4});
    // The level must have earned something first, or an unchanged 70 at the end would prove
    // nothing.
    ASSERT_TRUE(player.waitUntil([&] { return player.state().gold > 70; }, 60));

    player.pause();
    player.go("Button_Map", "FormMap");

    EXPECT_EQ(player.state().gold, 70);
}

} // namespace
} // namespace test
