/*
 * Drags towers and casts spells from the battle's panel and checks when it refuses. A refusal
 * shows in the model, where the number of towers or spells does not grow, and in the slot, which
 * hides its tower when locked and carries a filter when used up.
 */
#include "game/model/SceneryProxies.h"
#include "play/screens/Visitor.h"

namespace test {
namespace {

// Tells whether a cast took effect by counting the spells on the field before and after it; the
// reference lets the second size() see the changed list.
bool castsFire(playtest::Player& player) {
    const auto& spells = engine::proxy<game::MagicProxy>().arrMagicsOnField();
    const auto before = spells.size();
    player.cast("MagicFire", {900, 300});
    return spells.size() > before;
}

TEST(Panel, WhatTheLevelDoesNotOfferIsLockedAndGivesNothing) {
    // The real first level offers walls and no spells.
    playtest::Player player;
    player.pickSlot();
    player.startLevel(1);
    const auto before = player.state();

    player.dropTower("TowerCannon", {6, 4});
    EXPECT_FALSE(castsFire(player));
    player.wait(0.5);

    EXPECT_EQ(player.state().towers.size(), before.towers.size());
    EXPECT_FALSE(Visitor::inside("TowerSlot_TowerCannon", "TowerCannon").visible);
    EXPECT_EQ(player.find("TowerSlot_TowerCannon")->filter(), nullptr) << "a lock is never greyed";
}

TEST(Panel, AnEmptiedSlotTurnsGreyAndGivesNoMore) {
    Battle player;
    const auto left = [] { return Visitor::inside<engine::TextField>("TowerSlot_TowerWall", "tf").text(); };
    const int allowance = std::stoi(left());

    // Runs once more than the allowance: with 3 walls it makes four drops, in columns 3, 4, 5 and
    // 3, and the last must give nothing.
    for (int drop = 0; drop <= allowance; ++drop) {
        player.dropTower("TowerWall", {6, 3 + drop % 3});
        player.wait(1);
    }

    EXPECT_EQ(left(), "0");
    EXPECT_EQ(Visitor::text("tfTowers"), std::to_string(allowance) + "/8");
    EXPECT_NE(player.find("TowerSlot_TowerWall")->filter(), nullptr);
    EXPECT_EQ(player.find("TowerSlot_TowerRifles")->filter(), nullptr);
}

TEST(Panel, AfterTheBaseHasFallenThereIsNoPauseAndARetryReadiesTheSpells) {
    Visitor player;
    player.pickSlot();
    player.startLevel(1);
    // Casting late keeps the time to the retry short, so that a spell ready there owes it to the
    // restart and not to the waiting.
    ASSERT_TRUE(player.waitUntil([&] { return player.state().towers.at(0).hp < 100; }, 60));
    EXPECT_TRUE(castsFire(player));
    EXPECT_FALSE(castsFire(player));
    ASSERT_TRUE(player.waitUntil([&] { return player.state().towers.empty(); }, 60));

    player.press("Button_MainMenu");
    EXPECT_THAT(playtest::openComponents(), testing::IsEmpty());
    player.lose();
    player.go("Button_Restart", "FormGame");

    EXPECT_TRUE(castsFire(player));
}

} // namespace
} // namespace test
