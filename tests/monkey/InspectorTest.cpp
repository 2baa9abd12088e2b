/*
 * Shows that the inspector stays quiet over a sound game and names each kind of damage done to it.
 * A visitor plays a prepared battle on the headless host with the inspector checking every frame;
 * a sabotage then changes one thing in the proxies, the input, the sound or the save, and the text
 * of the resulting Breach is compared. The helpers for base, wall and enemy look up the running
 * battle, so they work only after it has been set up.
 */
#include "monkey/Inspector.h"

#include "game/model/CombatProxies.h"
#include "game/model/FormsProxy.h"
#include "game/model/TowersProxy.h"
#include "game/model/UnitsProxy.h"
#include "game/model/data/NotificationsConsts.h"
#include "game/view/forms/FormCredits.h"
#include "game/view/game/Tile.h"
#include "game/view/media/Music.h"
#include "game/view/towers/ITower.h"
#include "game/view/units/IUnit.h"
#include "play/screens/Visitor.h"

namespace game {
namespace {

using test::Json;
using test::Visitor;

ITower& base() {
    return *proxy<TowersProxy>().baseTower;
}

// Relies on the wall being the latest tower placed; a tower dropped after it would take its place
// at the back of the list.
ITower& wall() {
    return *proxy<TowersProxy>().arrTowersOnField.snapshot().back();
}

// The index is checked, so this throws while no enemy is on the field. The three seconds before
// each sabotage are there to bring one.
IUnit& enemy() {
    return *proxy<UnitsProxy>().arrUnitsOnField().snapshot().at(0);
}

// Changes a single value at a JSON pointer and writes the whole slot back, so the rest of the save
// stays as the game left it.
void editSave(Visitor& visitor, const char* path, const Json& value) {
    Json slot = visitor.saved("Slot1");
    slot[Json::json_pointer(path)] = value;
    visitor.prepare("Slot1", slot);
}

/// A battle under inspection, with a wall beside the base, enemies on their way and a slot that has something to lose.
class InspectorTest : public testing::Test {
protected:
    /// What the inspector has to say after `sabotage`; nothing if it is content for three minutes.
    static std::string verdictOn(void (*sabotage)(Visitor&)) {
        Visitor visitor;
        Json slot = Visitor::slotAt(3, 0);
        // An upgrade already bought, so that the case which empties towUpLvls has something to
        // lose.
        slot["towUpLvls"]["TowerWall"]["lvlLife"] = 2;
        visitor.prepare("Slot1", slot);

        monkey::Inspector inspector(visitor.host().storage(), platform::FRAME_TIME);
        // From here on each frame is inspected. A breach during the set-up is thrown outside the
        // try block, so it fails the test instead of passing for the verdict on the sabotage.
        visitor.onFrame = [&] { inspector.check(); };
        visitor.pickSlot();
        visitor.startLevel(3);
        visitor.dropTower("TowerWall", {6, 8});
        visitor.wait(3);
        try {
            sabotage(visitor);
            // Looks at the damage as it was left, before another frame can change it. Kinds that
            // need time to show, such as a battle standing still, come up during the wait that
            // follows.
            inspector.check();
            visitor.wait(180);
        } catch (const monkey::Breach& breach) {
            return breach.what();
        }
        return "";
    }
};

TEST_F(InspectorTest, IsContentWithASoundGame) {
    EXPECT_EQ(verdictOn([](Visitor&) {}), "");
}

TEST_F(InspectorTest, NoticesEachKindOfBreach) {
    // The text is a fragment of the expected message, and two causes may share one: a raised wall
    // and a cleared isOnTile both hang in mid-air. The lambdas capture nothing, as they must
    // convert to plain function pointers.
    const std::pair<const char*, void (*)(Visitor&)> sabotages[] = {
        {"rests on a tile with another", [](Visitor&) { wall().setPosition(base().position()); }},
        {"outside the building area", [](Visitor&) { wall().y = 0; }},
        {"hangs in mid-air", [](Visitor&) { wall().y -= 20; }},
        {"hangs in mid-air", [](Visitor&) { wall().isOnTile = false; }},
        {"with no finger down", [](Visitor& visitor) { visitor.down(visitor.centerOf("MagicFire")); }},

        {"still among the towers", [](Visitor&) { wall().destroy(); }},
        {"still among the units", [](Visitor&) { enemy().destroy(); }},
        {"holds a dead tile", [](Visitor&) { proxy<GameProxy>().cleanFieldContainer(); }},

        {"2 forms", [](Visitor&) { Global::gameContainer()->addNew<FormCredits>(); }},
        {"0 forms", [](Visitor&) { proxy<FormsProxy>().lastCreatedForm->removeFromParent(); }},
        {"in place of", [](Visitor&) { proxy<FormsProxy>().lastCreatedForm = std::make_shared<FormCredits>(); }},
        {"form never comes", [](Visitor&) { proxy<FormsProxy>().isChangingScreen = true; }},
        {"dimmed", [](Visitor&) { postNotification(CREATE_BLACK_SCREEN, {}); }},

        {"stands still", [](Visitor&) { proxy<GameProxy>().globalTimer.stopTimer(); }},
        {"pop-up never comes", [](Visitor&) { proxy<TowersProxy>().removeTowerFromArray(base()); }},
        {"cannot end",
         [](Visitor& visitor) {
             visitor.wait(1);
             // Stops just the units on the field at this moment; the timer runs on, unlike in the
             // case that stands still.
             for (const auto& unit : proxy<UnitsProxy>().arrUnitsOnField())
                 unit->moveSpeed = 0;
         }},
        {"behind a pop-up",
         [](Visitor& visitor) {
             visitor.pause();
             // Unblocked after the pause, so that the battle goes on while the pop-up is still
             // open.
             postNotification(UN_BLOCK_GAME, true);
         }},
        {"in the background",
         [](Visitor& visitor) {
             visitor.focus(false);
             // Turned up after the focus is lost, so that there is sound in the background.
             Music::setVolume(1);
         }},

        {"lost the stars of level_1", [](Visitor& visitor) { editSave(visitor, "/objLevelsStates/level_1/stLen", 1); }},
        {"lost the upgrade lvlLife of TowerWall",
         [](Visitor& visitor) { editSave(visitor, "/towUpLvls", Json::object()); }},
        {"Slot1.json has lost", [](Visitor& visitor) { visitor.host().stores().open("ZarnholtSlot1").clear(); }},
    };
    // Each sabotage gets a visitor and a battle of its own, so damage from one cannot hide or
    // cause the verdict on the next.
    for (const auto& [words, sabotage] : sabotages)
        EXPECT_THAT(verdictOn(sabotage), testing::HasSubstr(words));
}

} // namespace
} // namespace game
