/*
 * Plays whole sessions through Visitor and compares the screen with the state and the save at each
 * stop. The figures are chained: gold and score are read in the result and expected again in the
 * slot list after a relaunch and in the save. A step therefore relies on the ones before it, and a
 * changed price or starting sum shifts the later expectations.
 */
#include "play/screens/Visitor.h"

namespace test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

/// The shipped configuration, but a new game can already afford an upgrade.
constexpr const char* RICH_START = R"(<gameConfig>
    <field size="8x13" cellSize="86"/><defaultLvl num="1"/><gameSpeed value="2"/><delayFinish value="1"/>
    <tilesLimitH num="3"/><tilesLimitTop num="1"/><tilesLimitBot num="1"/>
    <startResources><resources id="ResourceGold" num="600"/></startResources></gameConfig>)";

TEST(Journey, FromANewSlotThroughWinShopRelaunchAndDefeatToItsDeletion) {
    Visitor player(platform::Edition::Desktop, /*helpPage=*/1, {{"gameConfig.xml", RICH_START}});
    player.awaitForm("FormMenu");
    player.go("Button_credits", "FormCredits");
    player.go("Button_Close", "FormMenu");

    player.pickSlot(2);
    player.press("BattleMarker_level_2");
    player.wait(1.5);
    ASSERT_EQ(playtest::formOnScreen(), "FormMap") << "level 2 is still locked";

    player.press("BattleMarker_level_1");
    player.awaitComponent("ComponentHelp");
    player.answer("ComponentHelp", "Button_Close");
    player.pause();
    EXPECT_EQ(player.state().appState, "app_state_pause");
    player.answer("ComponentPopUpPause", "Button_Game");
    EXPECT_EQ(player.state().appState, "app_state_gameplay");

    player.win();
    // Read as soon as the pop-up is there; half a second later the same clip is at frame 1.
    EXPECT_EQ(player.frameOf("star_3"), 0) << "the stars light one by one";
    player.wait(0.5);
    EXPECT_EQ(player.frameOf("star_3"), 1);
    const int score = player.number("tfCurrScore");
    const int gold = player.state().gold;
    EXPECT_GT(gold, 600);
    // The starting 600 do not count as earned: with 640 in hand the text reads 40 $.
    EXPECT_EQ(player.text("tfMoneyKilled"), std::to_string(gold - 600) + " $");
    EXPECT_EQ(player.number("tfScoreSavedTowers"), 963) << "three towers stand, none was lost";
    // The score is the sum of its parts: 400 for the time would give 400 + 963 + 1000 = 2363.
    EXPECT_EQ(score, player.number("tfTime") + 963 + 1000);
    EXPECT_EQ(player.number("tfTotalScore"), score);

    player.go("Button_nextLevel", "FormMap");
    EXPECT_TRUE(player.find("Notification"));
    player.go("Button_Upgrades", "FormUpgrades");
    player.tap(player.buyButton("UpgradeLine_lvlLife_TowerBase"));
    player.go("Button_Close", "FormMap");
    // The notification shows after the win with more than 600 gold and is gone once 500 of it are
    // spent.
    EXPECT_FALSE(player.find("Notification"));

    player.restart();
    player.showSlots();
    // After a win in level 1 the progress names level 2, the one now open, and not the number of
    // wins.
    EXPECT_EQ(player.text("tfProgress"), "Progress : 2 / 30");
    EXPECT_EQ(player.text("tfGold"), "Gold : " + std::to_string(gold - 500));
    EXPECT_EQ(player.text("tfScore"), "Score : " + std::to_string(score));
    player.tap(player.centerOfSaveSlot(2));
    player.awaitForm("FormMap");
    // Frames count from 0, so three stars are frame 2.
    EXPECT_EQ(player.inside<engine::MovieClip>("BattleMarker_level_1", "starsMc").currentFrame(), 2);
    player.startLevel(2);
    // The upgrade bought before the relaunch reaches the battle through the save, and the retry
    // below must start with the same life.
    EXPECT_EQ(player.state().towers.at(0).hp, 350);

    player.lose();
    EXPECT_EQ(player.frameOf("kingHead"), 2);
    player.press("Button_Restart");
    player.awaitComponent("ComponentHelp");
    player.answer("ComponentHelp", "Button_Close");
    EXPECT_EQ(player.state().towers.at(0).hp, 350);
    EXPECT_TRUE(player.find("HealthBarKing_healthBar"));
    EXPECT_EQ(player.frameOf("kingHead"), 0);
    player.pause();
    player.go("Button_Map", "FormMap");
    player.go("Button_MainMenu", "FormMenu");

    player.showSlots();
    player.press("Button_Close");
    EXPECT_EQ(player.text("tf"), "Do you really want to delete your progress?");
    player.answer("ComponentPopUp", "Button_No");
    // Refusing must leave the save alone, and the lost and the abandoned battle have not changed
    // its gold either.
    EXPECT_EQ(player.saved("Slot2")["gold"], gold - 500);
    player.press("Button_Close");
    player.answer("ComponentPopUp", "Button_Yes");
    EXPECT_FALSE(player.find("tfProgress"));
    EXPECT_THAT(player.state().components, ElementsAre("SaveSlot", "SaveSlot", "SaveSlot"));
    for (const char* slot : {"Slot1", "Slot2", "Slot3"})
        EXPECT_TRUE(player.saved(slot).is_null()) << slot;
}

TEST(Journey, TheLastLevelLeadsToTheVictoryScreenAndBackToTheMenu) {
    Visitor player(platform::Edition::Android);
    player.prepare("Slot1", Visitor::slotAt(30, 100));
    player.pickSlot();
    player.startLevel(30);
    player.win();
    const int gold = player.state().gold;

    player.go("Button_nextLevel", "FormVictory");
    player.go("Button_Game", "FormMenu");

    const auto state = player.state();
    EXPECT_THAT(state.towers, IsEmpty());
    EXPECT_THAT(state.calls, Contains(Contains("ratePrompt.show")));
    Json save = player.saved("Slot1");
    EXPECT_EQ(save["objLevelsStates"]["level_30"]["stLen"], 3);
    // There is no further level to move on to, so the progress stays at 30.
    EXPECT_EQ(save["lastCompletedLvl"], 30);
    EXPECT_EQ(save["gold"], gold);
}

TEST(Journey, GoingRoundTheScreensLeavesNothingBehind) {
    Visitor player;
    const auto objectsAfterARound = [&] {
        player.pickSlot();
        player.go("Button_Upgrades", "FormUpgrades");
        player.go("Button_Close", "FormMap");
        player.startLevel(1);
        player.press("Button_Help");
        player.awaitComponent("ComponentHelp");
        player.answer("ComponentHelp", "Button_Close");
        player.pause();
        player.go("Button_Map", "FormMap");
        player.go("Button_MainMenu", "FormMenu");
        player.frames(2);
        return player.state().objects;
    };
    const auto first = objectsAfterARound();
    // The first round is the baseline, since it may load things that then stay; a higher count
    // after the second means something was left over.
    EXPECT_EQ(objectsAfterARound(), first);
}

} // namespace
} // namespace test
