/*
 * Covers the menu's save slots and the sound switches, comparing stored data with what is open or
 * audible. The slot tests write a save with prepare(), open the slots and check that a touch
 * reaches only what it should. The switch test goes through a relaunch, because the saved volumes
 * must take effect in a new game.
 */
#include "game/view/media/Music.h"
#include "game/view/media/SoundFX.h"
#include "play/screens/Visitor.h"

namespace test {
namespace {

TEST(SaveSlots, AQuickPickEndsTheArrivalsAndSavesIntoItsOwnSlot) {
    Visitor player;
    const Json third = Visitor::slotAt(7, 800);
    player.prepare("Slot3", third);
    player.awaitForm("FormMenu");

    player.press("Button_Play");
    player.frames(2);
    // The slots arrive one after another; after two frames only one is open, so the tap comes
    // before the others.
    ASSERT_EQ(playtest::openComponents().size(), 1u);
    player.tap(player.centerOfSaveSlot(1));
    player.awaitForm("FormMap");
    EXPECT_THAT(playtest::openComponents(), testing::IsEmpty());
    player.go("Button_MainMenu", "FormMenu");

    EXPECT_EQ(player.saved("Slot1")["lastCompletedLvl"], 1);
    EXPECT_EQ(player.saved("Slot3"), third);
}

TEST(SaveSlots, ShowWhatTheStoreHoldsAndLeaveOnBack) {
    Visitor player;
    // No score or date is stored, which must show as 0 and as a bare label.
    player.prepare("Slot2", {{"maxLevel", 30}, {"lastCompletedLvl", 5}, {"gold", 800}});
    player.showSlots();

    const auto texts = player.state().texts;
    EXPECT_EQ(texts.at("tfProgress"), "Progress : 5 / 30");
    EXPECT_EQ(texts.at("tfGold"), "Gold : 800");
    EXPECT_EQ(texts.at("tfScore"), "Score : 0");
    EXPECT_EQ(texts.at("tfDate"), "Date:");
    EXPECT_EQ(texts.at("tfNewGame"), "NEW GAME");

    player.press("Button_Back");
    player.wait(0.5);
    EXPECT_THAT(playtest::openComponents(), testing::IsEmpty());
    player.showSlots();
    EXPECT_EQ(playtest::openComponents().size(), 3u);
}

TEST(SaveSlots, TheQuestionKeepsTouchesFromTheSlotsBehindIt) {
    Visitor player;
    player.prepare("Slot1", Visitor::slotAt(2, 0));
    player.showSlots();
    player.press("Button_Close");

    player.tap(player.centerOfSaveSlot(3));
    player.answer("ComponentPopUp", "Button_No");
    // Leaves time for the map to open, had the third slot received the tap.
    player.wait(2);

    EXPECT_EQ(playtest::formOnScreen(), "FormMenu");
}

TEST(SoundSwitches, AreSavedAndRestoredAtTheNextLaunch) {
    Visitor player;
    player.pickSlot();
    player.startLevel(1);
    player.press("ButtonSwitcher_Sound");
    EXPECT_EQ(player.saved("MediaSave"), Json({{"sound", 0}, {"music", 0.5}}));

    player.restart();
    player.pickSlot();
    player.startLevel(1);
    EXPECT_EQ(game::SoundFX::getVolume(), 0);
    player.pause();
    // A pause silences the music too; resuming must restore its 0.5 while the effects, switched
    // off by the player, stay at 0.
    EXPECT_EQ(game::Music::getVolume(), 0);
    player.answer("ComponentPopUpPause", "Button_Game");
    EXPECT_EQ(game::Music::getVolume(), 0.5);
    EXPECT_EQ(game::SoundFX::getVolume(), 0);

    player.press("ButtonSwitcher_Sound");
    player.press("ButtonSwitcher_Mute");
    // The saved 0 does not tell how loud the sound once was, yet switching it on gives 0.5.
    EXPECT_EQ(game::SoundFX::getVolume(), 0.5);
    EXPECT_EQ(game::Music::getVolume(), 0);
    EXPECT_EQ(player.saved("MediaSave"), Json({{"sound", 0.5}, {"music", 0}}));
}

} // namespace
} // namespace test
