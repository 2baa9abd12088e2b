#include <gmock/gmock.h>

#include "engine/display/Button.h"
#include "game/controller/managers/ScreensManager.h"
#include "game/model/data/Global.h"
#include "game/model/data/NotificationsConsts.h"
#include "game/view/components/ButtonSwitcher.h"
#include "game/view/components/MagicMenu.h"
#include "game/view/components/TowerSlot.h"
#include "game/view/components/UpgradeLine.h"
#include "game/view/forms/popUp/PopUp.h"
#include "playtest/Player.h"

namespace game {
namespace {

class Layouts : public testing::Test {
protected:
    Layouts() { player.awaitForm("FormMenu"); }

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
        const DisplayObject& element = *layout->dicChilds.at(name);
        EXPECT_EQ(shortClassName(typeid(element)), shortClassName(type)) << name;
        EXPECT_EQ(element.parent()->name, layer) << name;
    }
    EXPECT_EQ(dynamic_cast<TowerSlot&>(*layout->dicChilds.at("TowerSlot_TowerWall")).id, "TowerSlot");
    EXPECT_EQ(build("AssetTowerSlot")->dicChilds.at("background")->parent()->name, "contElems");
}

TEST_F(Layouts, NamesakesAreAllShownAndTheNameMeansTheLast) {
    const auto layout = build("AssetFormUpgrades", {viewClass<UpgradeLine>()});
    const auto& shown = layout->contElems->children();

    EXPECT_EQ(std::count_if(shown.begin(), shown.end(), [](auto& each) { return each->name == "simbHealthWall"; }), 6);
    EXPECT_EQ(layout->dicChilds.at("simbHealthWall")->position(), (Point{676, 346.1}));
}

TEST_F(Layouts, WhatIsMissingIsNamed) {
    struct Unlaid : Form {
        Unlaid() { NAME = "AssetUnlaid"; }
    };

    EXPECT_EQ(build("AssetUnlaid"), nullptr);
    EXPECT_THAT([] { Global::gameContainer()->addNew<Unlaid>(); },
                testing::ThrowsMessage<std::logic_error>(testing::EndsWith("\"AssetUnlaid\"")));
    EXPECT_THAT([] { ScreensManager::getInstance().getGameElementMCByName("Unpainted"); },
                testing::ThrowsMessage<std::logic_error>(testing::HasSubstr("\"AssetUnpainted\"")));
}

TEST_F(Layouts, AnOkNoQuestionIsCentredAnswersThroughItsHookAndIsHiddenByClass) {
    // The table has no such question, so this one borrows the confirmation's layout.
    struct Question : PopUp {
        Question() { NAME = "AssetComponentPopUp"; }
        void create() override {
            PopUp::create();
            child("Button_Yes")->name = "button_ok";
        }
        void clickOk() override { funcYES(); }
    };
    int answers = 0;

    postNotification(SHOW_POPUP, {.p = viewClass<Question>(), .m = "Sure?", .fok = [&] { ++answers; }});
    EXPECT_EQ(player.state().texts.at("tf"), "Sure?");
    EXPECT_NEAR(player.centerOf("smallBgPopUp").x, 512, 10);
    player.press("button_ok");
    EXPECT_EQ(answers, 1);

    postNotification(HIDE_POPUP, viewClass<Question>());
    EXPECT_FALSE(player.find("button_ok"));
}

} // namespace
} // namespace game
