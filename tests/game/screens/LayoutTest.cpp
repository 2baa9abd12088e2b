/*
 * Exercises how named layouts become display objects, and how the forms, components and pop-ups
 * made from them behave in the running game. Some tests build a layout directly through the
 * screens manager and look into its containers and its dicChilds; the others post notifications
 * and act on what appears through the player. The fixture waits for FormMenu first, so both kinds
 * work on a game that is already up.
 */
#include "engine/display/Button.h"
#include "game/controller/managers/ScreensManager.h"
#include "game/model/data/Global.h"
#include "game/model/data/NotificationsConsts.h"
#include "game/view/BlackScreen.h"
#include "game/view/components/ButtonSwitcher.h"
#include "game/view/components/ComponentPopUp.h"
#include "game/view/components/MagicMenu.h"
#include "game/view/components/TowerSlot.h"
#include "game/view/components/UpgradeLine.h"
#include "game/view/forms/popUp/PopUp.h"
#include "playtest/Player.h"

#include <gmock/gmock.h>

namespace game {
namespace {

class Layouts : public testing::Test {
protected:
    Layouts() { player.awaitForm("FormMenu"); }

    // The result is null for a layout that does not exist, as with AssetUnlaid further down, so a
    // test that dereferences it must name an existing one.
    static auto build(std::string_view layout, const std::vector<ViewClass>& specialClasses = {}) {
        return ScreensManager::getInstance().getCompletedScreenElements(layout, specialClasses);
    }

    playtest::Player player;
};

TEST_F(Layouts, AnElementsNameDecidesItsClassAndLayer) {
    const auto layout = build("AssetFormGame", {viewClass<TowerSlot>(), viewClass<MagicMenu>()});
    const std::tuple<const char*, const std::type_info&, const char*> elements[] = {
        {"smallBgTowersPanel", typeid(MovieClip), "contBG"},       {"kingHead", typeid(MovieClip), "contElems"},
        {"TowerSlot_TowerWall", typeid(TowerSlot), "contElems"},   {"Button_Help", typeid(Button), "contUI"},
        {"ButtonSwitcher_Mute", typeid(ButtonSwitcher), "contUI"}, {"tfTowers", typeid(TextField), "contUI"},
    };
    for (const auto& [name, type, layer] : elements) {
        // Taken as a reference, because typeid then gives the class the element was really created
        // with, not DisplayObject.
        const DisplayObject& element = *layout->dicChilds.at(name);
        EXPECT_EQ(shortClassName(typeid(element)), shortClassName(type)) << name;
        EXPECT_EQ(element.parent()->name, layer) << name;
    }
    // The id is the part of the name before the underscore: TowerSlot_TowerWall gives TowerSlot.
    EXPECT_EQ(dynamic_cast<TowerSlot&>(*layout->dicChilds.at("TowerSlot_TowerWall")).id, "TowerSlot");
    EXPECT_EQ(build("AssetTowerSlot")->dicChilds.at("background")->parent()->name, "contElems");
}

TEST_F(Layouts, NamesakesAreAllShownAndTheNameMeansTheLast) {
    const auto layout = build("AssetFormUpgrades", {viewClass<UpgradeLine>()});
    const auto& shown = layout->contElems->children();

    // All six stay children of contElems, although the dictionary can lead to just one of them by
    // name; the position below tells which.
    EXPECT_EQ(std::count_if(shown.begin(), shown.end(), [](auto& each) { return each->name == "simbHealthWall"; }), 6);
    EXPECT_EQ(layout->dicChilds.at("simbHealthWall")->position(), (Point{676, 346.1}));
}

TEST_F(Layouts, TheResultsCaptionsFitTheirBoxesAtFullSize) {
    const auto layout = build("AssetComponentPopUpResult");
    for (const char* name : {"t1", "t3", "t4", "t6", "t7", "t8", "t9", "tfKilled", "tfTotalScore"}) {
        auto& caption = dynamic_cast<TextField&>(*layout->dicChilds.at(name));
        // The width has to be read while auto scaling is still on. Then scaling is switched off
        // and the box widened to 1000, so nothing can shrink the text; an equal width means it was
        // not scaled down before either.
        const double shown = caption.textBounds().width;
        caption.setAutoScale(false);
        caption.setWidth(1000);
        EXPECT_NEAR(caption.textBounds().width, shown, 0.01) << name;
    }
}

TEST_F(Layouts, AButtonsClickCanEndItsForm) {
    struct Leaving : Form {
        Leaving() { NAME = "AssetFormVictory"; }
        void onButton(std::string_view /*button*/) override { buttonClick(true, CREATE_BLACK_SCREEN, {.pause = true}); }
    };
    postNotification(CREATE_FORM, viewClass<Leaving>());
    player.wait(1.5);

    player.press("Button_Game");

    EXPECT_FALSE(player.find("Button_Game"));
    // The dimming was added last, so it is the container's back child. The cast to a reference
    // throws if something else lies on top.
    const auto& dim = dynamic_cast<BlackScreen&>(*Global::gameContainer()->children().back());
    // An assertion, because the next lines index both children. Later children are drawn over
    // earlier ones, so the caption at 0 lies beneath the cover at 1.
    ASSERT_EQ(dim.container->children().size(), 2u);
    EXPECT_EQ(dim.container->children()[0]->position(), (Point{437, 284})) << "the caption lies under the dimming";
    EXPECT_EQ(dim.container->children()[1]->alpha, 0.7);
}

TEST_F(Layouts, ASingleComponentIsRefusedWhileItsTwinIsOpen) {
    postNotification(CREATE_UI_COMPONENT, viewClass<ComponentPopUp>());
    postNotification(CREATE_UI_COMPONENT, viewClass<ComponentPopUp>());
    EXPECT_THAT(playtest::openComponents(), testing::ElementsAre("ComponentPopUp"));

    player.press("Button_Yes");
    // After Button_Yes a new request must again end in exactly one open component, neither none
    // nor two.
    postNotification(CREATE_UI_COMPONENT, viewClass<ComponentPopUp>());
    EXPECT_THAT(playtest::openComponents(), testing::ElementsAre("ComponentPopUp"));
}

TEST_F(Layouts, WhatIsMissingIsNamed) {
    struct Unlaid : Form {
        Unlaid() { NAME = "AssetUnlaid"; }
    };
    struct UnlaidPart : UIComponent {
        UnlaidPart() { NAME = "AssetUnlaid"; }
    };

    // Building directly reports a missing layout with null, while adding a form or a component
    // that needs it throws an error carrying its name.
    EXPECT_EQ(build("AssetUnlaid"), nullptr);
    EXPECT_THAT([] { Global::gameContainer()->addNew<Unlaid>(); },
                testing::ThrowsMessage<std::logic_error>(testing::EndsWith("\"AssetUnlaid\"")));
    EXPECT_THAT([] { Global::gameContainer()->addNew<UnlaidPart>(); },
                testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("\"AssetUnlaid\"\nPlease add")));
    // Asked for as Unpainted but reported as AssetUnpainted, so the prefix is put on inside the
    // lookup.
    EXPECT_THAT([] { ScreensManager::getInstance().getGameElementMCByName("Unpainted"); },
                testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("\"AssetUnpainted\"")));
}

TEST_F(Layouts, AnOkNoQuestionIsCentredAnswersThroughItsHookAndIsHiddenByClass) {
    // The table has no such question, so this one borrows the confirmation's layout.
    struct Question : PopUp {
        Question() { NAME = "AssetComponentPopUp"; }
        // The renaming has to follow PopUp::create, since the button does not exist before it.
        // Under its new name the click arrives at clickOk.
        void create() override {
            PopUp::create();
            child("Button_Yes")->name = "button_ok";
        }
        // Sends the OK click down the path of a yes, which here runs the fok callback from the
        // notification.
        void clickOk() override { funcYES(); }
    };
    int answers = 0;

    postNotification(SHOW_POPUP, {.p = viewClass<Question>(), .m = "Sure?", .fok = [&] { ++answers; }});
    EXPECT_EQ(player.state().texts.at("tf"), "Sure?");
    // 512 is the middle of a stage 1024 wide.
    EXPECT_NEAR(player.centerOf("smallBgPopUp").x, 512, 10);
    player.press("button_ok");
    EXPECT_EQ(answers, 1);

    postNotification(HIDE_POPUP, viewClass<Question>());
    EXPECT_FALSE(player.find("button_ok"));
}

} // namespace
} // namespace game
