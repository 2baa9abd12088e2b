#include "engine/display/DisplayObject.h"
#include "support/TestLevel.h"

#include <gtest/gtest.h>

namespace {

// Each attempt is lost in the thick of a fight, so riders, shells, ice and debris are about when the level is torn
// down.
TEST(Restarts, AHundredLeaveAsManyObjectsAliveAsOne) {
    constexpr int QUIET_START = 4;
    test::TestLevel level{.enemies = {}};
    for (const char* id : {"e_2_02", "e_3_02", "e_4_01", "e_4_03", "e_5_01"})
        for (const char* side : {"left", "right"})
            level.enemies.push_back({.id = id, .side = side, .amount = 3, .start = QUIET_START * 1000, .delay = 300});
    test::Battle battle(level);

    const auto objectsAfterARestart = [&] {
        for (const auto& [tower, col] : {std::pair{"TowerArchery", 5}, {"TowerCannon", 7}, {"TowerDragon", 6}}) {
            battle.dropTower(tower, {3, col});
            battle.wait(1);
        }
        battle.wait(6);
        battle.cast("MagicFreeze", {100, 540});
        battle.cast("MagicFire", {900, 540});
        battle.awaitComponent("ComponentPopUpFail", 300);
        // Or the birds would be in the air at one count and not at the next.
        battle.host().random() = platform::Random(1);
        battle.answer("ComponentPopUpFail", "Button_Restart");
        // What was left of the last attempt plays itself out before the first enemy comes.
        battle.wait(QUIET_START - 0.5);
        return engine::DisplayObject::liveCount();
    };

    const std::size_t afterFirst = objectsAfterARestart();
    for (int restart = 2; restart <= 100; ++restart)
        ASSERT_EQ(objectsAfterARestart(), afterFirst) << "restart " << restart;
}

} // namespace
