/*
 * Checks the number fields that show gold, scores and towers. A test binds a text field by
 * notification, posts changes and compares the stored amount, which jumps at once, with the text,
 * which rolls after it frame by frame. The last test plays a real level to see that counters and
 * tower slots disappear with their screen.
 */
#include "game/controller/managers/ResourcesManager.h"
#include "game/model/PanelProxies.h"
#include "game/model/data/NotificationsConsts.h"
#include "game/view/score/ScoreProgress.h"
#include "playtest/Player.h"

#include <gmock/gmock.h>

#include <limits>

namespace game {
namespace {

class Counters : public testing::Test {
protected:
    // The game has to reach its menu before a test posts anything.
    Counters() { player.awaitForm("FormMenu"); }

    void bindGold() { postNotification(SET_SCORE_PROGRESS, {.resId = Constants::RESOURCE_GOLD, .tf = field}); }
    static void changeGold(int count, bool add) {
        postNotification(CHANGE_RESOURCE_IN_PANEL, {.id = Constants::RESOURCE_GOLD, .count = count, .add = add});
    }
    static int gold() { return ResourcesManager::getInstance().getCurrentGold(); }
    // Needs a field that already shows a number, as the conversion throws on other text.
    int shown() const { return std::stoi(field->text()); }

    playtest::Player player;
    std::shared_ptr<TextField> field = std::make_shared<TextField>(100, 20);
};

TEST_F(Counters, GoldChangesAtOnceAndItsTextRollsThereInTenths) {
    struct Change {
        int count;
        bool add;
        int total;
        int leastStep;
        int greatestStep;
    };
    bindGold();

    // With add set, the count is a gain; without it, the count is the new total, so 205 falls to
    // 55. The least step is a tenth of the distance: 20 for 200, 0 for 5 and 15 for 150. The
    // greatest is twice that plus 4.
    for (const Change& change : {Change{200, true, 200, 20, 44}, {5, true, 205, 0, 4}, {55, false, 55, 15, 34}}) {
        changeGold(change.count, change.add);
        EXPECT_EQ(gold(), change.total);
        for (int ticks = 0; shown() != change.total; ++ticks) {
            ASSERT_LT(ticks, 100);
            const int before = shown();
            player.frames();
            const int step = change.add ? shown() - before : before - shown();
            EXPECT_LE(step, change.greatestStep);
            // The last step may be shorter, because the roll stops exactly at the total.
            EXPECT_TRUE(step >= change.leastStep || shown() == change.total) << step;
        }
    }
    EXPECT_EQ(ResourcesManager::getInstance().getCurrentLevelMoney(), 205) << "spending earns nothing";
}

TEST_F(Counters, TheRollStopsAtTheTotalAndNeverOverflows) {
    constexpr int MOST = std::numeric_limits<int>::max();
    ScoreProgress counter(field, MOST / 2);
    // The total is the greatest int, so a step beyond it could not be held.
    counter.updateSrore({.score = MOST, .add = true});

    // Far more ticks than the roll needs, and each with no time passed: steps go by ticks, and
    // those after the arrival must change nothing.
    for (int tick = 0; tick < 1000; ++tick)
        counter.onTick(0);

    EXPECT_EQ(counter.score, MOST);
    EXPECT_EQ(shown(), MOST);
}

// bindGold() is left out on purpose: the change has no counter to go through, so even the stored
// gold stays at 0.
TEST_F(Counters, WithoutACounterTheGoldStays) {
    changeGold(100, true);
    EXPECT_EQ(gold(), 0);
}

// The update's id matches the field's name, which is set before the binding. A value of -1 is
// shown as 0.
TEST_F(Counters, TheTowersCounterShowsNoNegativeNumber) {
    field->name = "tfTowers";
    postNotification(SET_AMOUNT_MIN_MAX_TF, {.tf = field});
    postNotification(UPDATED_TF, {.id = "tfTowers", .valueA = -1, .valueB = 5});
    EXPECT_EQ(field->text(), "0/5");
}

TEST_F(Counters, GoWithTheirScreenAndSoDoItsSlots) {
    player.pickSlot();
    player.startLevel(1);
    // The filled lists are checked first, so that the empty ones at the end mean something.
    ASSERT_EQ(proxy<ScoreTFsProxy>().dicScoreTFs().size(), 2u);
    ASSERT_EQ(proxy<TowersSlotsProxy>().arrTowerSlotsOnField.size(), 6u);

    player.press("Button_MainMenu");
    player.awaitComponent("ComponentPopUpPause");
    player.press("Button_Map");
    player.awaitForm("FormMap");

    EXPECT_TRUE(proxy<ScoreTFsProxy>().dicScoreTFs().empty());
    EXPECT_TRUE(proxy<TowersSlotsProxy>().arrTowerSlotsOnField.empty());
}

} // namespace
} // namespace game
