/*
 * Tries presses and losses of focus at awkward moments: during the fade between screens, while a
 * pop-up opens or closes, and during the launch. A test starts something, interferes before it is
 * finished, and then checks which form is up, how many forms are held, or what was saved or spent.
 * Fingers with number 1 hold a button while the default finger presses another.
 */
#include "game/model/FormsProxy.h"
#include "game/view/forms/IForm.h"
#include "play/screens/Visitor.h"

namespace test {
namespace {

using playtest::formOnScreen;
using testing::IsEmpty;

// A result of 1 after a change means that the old form was removed.
std::size_t formsOnStage() {
    return engine::proxy<game::FormsProxy>().arrForms.size();
}

TEST(Gate, StaysDarkUntilTheWindowIsBackAndTheScreensAreSwapped) {
    Visitor player;
    player.awaitForm("FormMenu");
    player.press("Button_credits");
    player.focus(false);
    // Far longer than a fade, so the menu is still there only because the change waits for the
    // focus.
    player.wait(5);
    ASSERT_EQ(formOnScreen(), "FormMenu");

    player.focus(true);
    player.awaitForm("FormCredits");
    player.go("Button_Close", "FormMenu");
}

TEST(Gate, TheFirstScreenComesAlsoWhenFocusIsLostAtAnyMomentOfTheLaunch) {
    // Ten launches, losing the focus after 0, 3 and so on up to 27 frames.
    for (int frames = 0; frames < 30; frames += 3) {
        Visitor player;
        player.frames(frames);
        player.focus(false);
        player.wait(3);
        player.focus(true);
        EXPECT_NO_THROW(player.awaitForm("FormMenu")) << "focus lost after " << frames << " frames";
    }
}

TEST(Gate, ASecondPressDuringTheFadeStartsNoSecondChange) {
    Visitor player;
    player.showSlots();
    player.press("Button_credits");
    // Picking the slot would write Slot1, so a null there shows that the second press was ignored.
    player.tap(player.centerOfSaveSlot(1));
    player.wait(3);

    EXPECT_EQ(formOnScreen(), "FormCredits");
    EXPECT_EQ(formsOnStage(), 1u);
    EXPECT_TRUE(player.saved("Slot1").is_null());
}

TEST(Gate, NothingIsBoughtAfterTheShopHasSaved) {
    Visitor player;
    player.prepare("Slot1", Visitor::slotAt(1, 5000));
    player.pickSlot();
    player.go("Button_Upgrades", "FormUpgrades");
    // The points are taken while the shop is open, because they are still used after it has begun
    // to close.
    const auto held = player.buyButton("UpgradeLine_lvlLife_TowerWall");
    const auto tapped = player.buyButton("UpgradeLine_lvlLife_TowerBase");

    player.down(held, 1);
    player.press("Button_Close");
    // Two ways to buy too late: a button held since before the closing, and a fresh tap. The gold
    // must stay at 5000.
    player.up(held, 1);
    player.tap(tapped);
    player.awaitForm("FormMap");

    EXPECT_EQ(player.state().gold, 5000);
}

TEST(Gate, AClosingPopUpTakesNoPress) {
    Visitor player;
    player.pickSlot();
    player.startLevel(1);
    player.pause();
    const auto toTheMap = player.centerOf("Button_Map");

    player.press("Button_Game");
    // Aims at where the map button was while the pop-up closes; taking the press would leave the
    // level.
    player.tap(toTheMap);
    player.wait(2);

    EXPECT_EQ(formOnScreen(), "FormGame");
    EXPECT_THAT(playtest::openComponents(), IsEmpty());
    EXPECT_EQ(player.state().appState, "app_state_gameplay");
}

TEST(Gate, AButtonHeldWhileAPopUpOpensDoesNothingWhenReleased) {
    Visitor player;
    player.pickSlot();
    player.startLevel(1);
    const auto help = player.centerOf("Button_Help");

    player.down(help);
    player.lose();
    player.up(help);

    EXPECT_THAT(playtest::openComponents(), testing::ElementsAre("ComponentPopUpFail"));
}

// The question stops the tick, so a change of screen begun behind it would stay dark for good.
TEST(Gate, AButtonHeldWhileTheDeleteQuestionOpensStartsNoChange) {
    Visitor player;
    player.prepare("Slot1", Visitor::slotAt(2, 0));
    player.showSlots();
    const auto credits = player.centerOf("Button_credits");

    player.down(credits, 1);
    // Brings up the question whether to delete the slot, with the credits button still held by the
    // other finger.
    player.press("Button_Close");
    player.up(credits, 1);
    player.answer("ComponentPopUp", "Button_No");
    player.awaitForm("FormMenu");
}

TEST(Gate, ARestartKeepsTheGameScreenAndTheNextChangeStillRemovesIt) {
    Visitor player;
    player.pickSlot();
    player.startLevel(1);
    const auto* slot = player.find("TowerSlot_TowerWall");
    player.lose();

    player.go("Button_Restart", "FormGame");
    // The same pointer means that the restart reused the screen and did not build a new one.
    EXPECT_EQ(player.find("TowerSlot_TowerWall"), slot);
    player.lose();
    player.go("Button_MainMenu", "FormMap");

    EXPECT_EQ(formsOnStage(), 1u);
    EXPECT_FALSE(player.find("TowerSlot_TowerWall"));
}

} // namespace
} // namespace test
