/*
 * Plays whole steps of the game, from the menu to a save slot, into a level and through its
 * pop-ups. A step presses or drags through the Driver and then runs frames until the expected
 * screen is there, so the next step can follow at once. A wait that runs out throws a
 * runtime_error naming the form on screen, while a missing object to touch throws BadCommand.
 */
#include "playtest/Player.h"

#include "game/model/GameProxy.h"
#include "game/view/Gate.h"
#include "game/view/components/SaveSlot.h"

namespace playtest {
namespace {

// Both times are game seconds, counted in frames and not by the clock. With a step of 1/60 the
// pause for a pop-up is 45 frames.
constexpr double PATIENCE = 10;
constexpr double POP_UP_OPENING = 0.75;

template <class View, class Test>
const View* findVisible(Test test) {
    // Later matches replace earlier ones, so the view in front is returned, or null if none passes
    // the test.
    const View* found = nullptr;
    forEachVisible([&](engine::DisplayObject& object) {
        const auto* view = dynamic_cast<const View*>(&object);
        if (view && test(*view)) found = view;
    });
    return found;
}

const game::SaveSlot* findSaveSlot(int slot) {
    return findVisible<game::SaveSlot>(
        [slot](const game::SaveSlot& view) { return view.id.ends_with(std::to_string(slot)); });
}

void expectThat(bool happened, const std::string& what) {
    if (!happened) throw std::runtime_error("Waited in vain for " + what + " on " + formOnScreen());
}

} // namespace

bool isGateUp() {
    return findVisible<game::Gate>([](const game::Gate&) { return true; }) != nullptr;
}

void Player::awaitForm(std::string_view form) {
    // A form can already be in the container while the gate still covers the change of screens, so
    // both conditions must hold in the same frame.
    expectThat(waitUntil([&] { return formOnScreen() == form && !isGateUp(); }, PATIENCE), std::string(form));
}

void Player::awaitComponent(std::string_view component, double seconds) {
    expectThat(waitUntil([&] { return isOpen(component); }, seconds), std::string(component));
    // A component counts as open as soon as it is in the container, so it needs this time to come
    // to rest before it is touched.
    wait(POP_UP_OPENING);
}

void Player::pickSlot(int slot) {
    awaitForm("FormMenu");
    press("Button_Play");
    expectThat(waitUntil([slot] { return findSaveSlot(slot) != nullptr; }, PATIENCE), "the save slots");
    wait(POP_UP_OPENING);
    tap(centerOfSaveSlot(slot));
    awaitForm("FormMap");
}

void Player::startLevel(int level) {
    press("BattleMarker_level_" + std::to_string(level));
    // The gate is left out of this wait. The awaitForm at the end covers it, once a help page has
    // been closed.
    expectThat(waitUntil([] { return formOnScreen() == "FormGame"; }, PATIENCE), "level " + std::to_string(level));
    if (engine::proxy<game::GameProxy>().currHelpPage() > 0) {
        awaitComponent("ComponentHelp");
        answer("ComponentHelp", "Button_Close");
    }
    awaitForm("FormGame");
}

void Player::answer(std::string_view component, std::string_view button) {
    press(button);
    expectThat(waitUntil([&] { return !isOpen(component); }, PATIENCE), std::string(component) + " to close");
}

void Player::moveTower(Cell from, Cell to) {
    down(centerOf(from));
    // The game takes its grip on the first move, so that one must not go anywhere.
    move(centerOf(from));
    // The pointer is already down, so only the rest of a drag is needed.
    carry(centerOf(from), centerOf(to));
}

Point Player::centerOf(Cell cell) {
    const double side = engine::proxy<game::GameProxy>().cellSize;
    // Half a cell is added to reach the middle: with a side of 50, row 1 and column 3 give the
    // field point (175, 75).
    return onStage({(cell.col + 0.5) * side, (cell.row + 0.5) * side});
}

Point Player::slotOf(std::string_view tower) {
    // Measured in the slot's own coordinates, so localToGlobal finds the place wherever the slot
    // lies.
    constexpr Point PICTURE_IN_SLOT{50, 98};
    const engine::DisplayObject* slot = find("TowerSlot_" + std::string(tower));
    if (!slot) throw BadCommand("the panel has no slot for " + std::string(tower));
    return slot->localToGlobal(PICTURE_IN_SLOT);
}

Point Player::onStage(Point field) {
    // With an offset of (20, 10) the field point (175, 75) lies at (155, 65) on the stage.
    return field - engine::proxy<game::GameProxy>().pOffsetC;
}

Point Player::centerOfSaveSlot(int slot) {
    const game::SaveSlot* view = findSaveSlot(slot);
    if (!view) throw BadCommand("save slot " + std::to_string(slot) + " is not on screen");
    return view->getBounds(nullptr).center();
}

} // namespace playtest
