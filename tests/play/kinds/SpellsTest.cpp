/*
 * Casts the fire, freeze and repair spells and checks whom they reach, how long they last and when
 * they can be cast again. A cast goes through a helper that drags the spell out and then looks for
 * it on the stage, so a refused spell shows up as false. Recharging is timed by counting the
 * host's frames while the spell's dial is in progress.
 */
#include "game/view/afterMagicEffect/AfterMagicEffect.h"
#include "game/view/components/TimerSectors.h"
#include "game/view/magic/Magic.h"
#include "play/kinds/Field.h"

namespace game {
namespace {

constexpr Point LEFT_OF_THE_BASE{200, 540};

/// Drags the spell out and says whether that cast it.
bool tryCast(Battle& battle, std::string_view spell, Point target = LEFT_OF_THE_BASE) {
    battle.cast(spell, target);
    const auto spells = allOnScreen<Magic>();
    // Several spells may be on the stage at once. One counts only if it has the right id, has its
    // content and is at most one frame step along.
    return std::any_of(spells.begin(), spells.end(), [&](const auto& magic) {
        return magic->id == spell && magic->content && magic->frameStep <= 1;
    });
}

// Call it right after a cast, while the Magic that carries the dial is still on the stage. The
// dial is held by itself because it runs on after that Magic has gone. Waiting stops after 60
// seconds.
double secondsToRecharge(Battle& battle) {
    const auto dial = onScreen<Magic>()->sectorsTimer;
    const int start = battle.host().frameCount();
    battle.waitUntil([&] { return !dial->inProgress; }, 60);
    return (battle.host().frameCount() - start) * TICK;
}

TEST(Spells, FireBurnsEnemiesInItsAreaOnce) {
    Battle battle;
    const auto inside = station("UnitRam", LEFT_OF_THE_BASE.x);
    // One column of 86 to the left still lies in the area of the spell, while 700 to the right
    // does not.
    const auto beside = station("UnitRam", LEFT_OF_THE_BASE.x - 86);
    const auto outside = station("UnitRam", LEFT_OF_THE_BASE.x + 700);
    const auto boss = station("UnitBossKnight", LEFT_OF_THE_BASE.x);
    const double full = inside->hp();

    ASSERT_TRUE(tryCast(battle, "MagicFire"));
    awaitOnScreen<AfterMagicEffectFire>(battle, 0.5);
    battle.wait(3);

    // Three seconds after the flames appeared the loss is still a single 100, so the fire does not
    // strike again as it burns.
    EXPECT_EQ(inside->hp(), full - 100);
    EXPECT_EQ(beside->hp(), full - 100);
    EXPECT_EQ(outside->hp(), full);
    // The boss stands in the middle of the fire and must keep the full health of its record.
    EXPECT_EQ(boss->hp(), boss->unitVO()->hp);
    EXPECT_EQ(timesPlayed(battle, SoundIDS::SOUND_MAGIC_FIRE), 1);
    EXPECT_FALSE(onScreen<Magic>());
    EXPECT_FALSE(onScreen<AfterMagicEffect>());
}

TEST(Spells, FreezeStopsEnemiesInItsAreaForFiveSeconds) {
    Battle battle;
    const auto inside = release("UnitGoblin");
    inside->x = LEFT_OF_THE_BASE.x;
    const auto outside = release("UnitGoblin", Constants::FROM_RIGHT);

    ASSERT_TRUE(tryCast(battle, "MagicFreeze"));
    const auto ice = awaitOnScreen<AfterMagicEffectFreeze>(battle, 0.5);
    const Point frozenAt = inside->position();
    EXPECT_EQ(ice->position(), frozenAt);
    EXPECT_FALSE(outside->isFrozen());

    // At 4.9 seconds the unit is still held although its ice has gone; by 5.2 it has walked on.
    battle.wait(4.9);
    EXPECT_EQ(inside->position(), frozenAt);
    EXPECT_TRUE(ice->isDead) << "the ice melts just before the thaw";
    battle.wait(0.3);
    EXPECT_GT(inside->x, frozenAt.x);
}

TEST(Spells, IceHoldsItsVariantThroughAPauseAndMeltsWhenItsUnitDies) {
    Battle battle;
    const auto unit = station("UnitGoblin", LEFT_OF_THE_BASE.x);
    ASSERT_TRUE(tryCast(battle, "MagicFreeze"));
    const auto ice = awaitOnScreen<AfterMagicEffectFreeze>(battle, 0.5);
    // With a single frame the checks below would pass even if the ice were playing, so there must
    // be more than one to choose from.
    ASSERT_GT(ice->content->numFrames(), 1);
    const int variant = ice->content->currentFrame();

    pauseFor(battle, 1);
    for (int i = 0; i < 20; ++i) {
        battle.frames();
        ASSERT_EQ(ice->content->currentFrame(), variant);
    }

    // Killing the unit has to end the ice early, long before its five seconds are over.
    unit->setHp(0);
    battle.wait(0.4);
    EXPECT_TRUE(ice->isDead);
}

TEST(Spells, RepairHealsTowersInItsArea) {
    Battle battle({.towers = {{"b_1", {6, 4}}, {"b_3", {5, 4}}, {"b_0", {6, 8}}}});
    for (const auto& tower : proxy<TowersProxy>().arrTowersOnField)
        tower->setHp(1);

    // The centre lies on the rifle tower in column 4, and the wall below it is reached too. The
    // base four columns away keeps its health of 1.
    ASSERT_TRUE(tryCast(battle, "MagicRepair", Battle::centerOf({5, 4})));
    battle.wait(0.3);

    EXPECT_EQ(allOnScreen<AfterMagicEffectRepair>().size(), 2U);
    for (const auto* id : {"TowerWall", "TowerRifles"})
        EXPECT_EQ(towerOnField(id)->hp(), towerOnField(id)->maxHealth);
    EXPECT_EQ(towerOnField("TowerBase")->hp(), 1);
}

TEST(Spells, EachRechargesOnItsOwnInAboutTenSeconds) {
    Battle battle;
    for (const auto* spell : {"MagicFire", "MagicFreeze", "MagicRepair"})
        ASSERT_TRUE(tryCast(battle, spell)) << spell;
    battle.wait(7.5);
    // These refused tries must not restart the recharge, or the spells would not be ready 1.5
    // seconds later.
    for (const auto* spell : {"MagicFire", "MagicFreeze", "MagicRepair"})
        EXPECT_FALSE(tryCast(battle, spell)) << spell;
    battle.wait(1.5);
    for (const auto* spell : {"MagicFire", "MagicFreeze", "MagicRepair"})
        EXPECT_TRUE(tryCast(battle, spell)) << spell;
}

TEST(Spells, OneDroppedNearItsIconIsCalledOffAtNoCost) {
    Battle battle;
    EXPECT_FALSE(tryCast(battle, "MagicFire", Battle::centerOf("MagicFire") + Point{0, 40}));
    EXPECT_FALSE(onScreen<Magic>());
    // Works at once, which shows that the cast called off before started no recharge.
    EXPECT_TRUE(tryCast(battle, "MagicFire"));
}

TEST(Spells, TheFirstRechargeAfterARestartTakesItsFullTime) {
    Battle battle;
    ASSERT_TRUE(tryCast(battle, "MagicFire"));
    const double full = secondsToRecharge(battle);
    ASSERT_TRUE(tryCast(battle, "MagicFire"));
    // Leaves the second recharge unfinished when the game restarts. If any of it were carried
    // over, the time measured at the end would differ from the full one.
    battle.wait(5);

    const auto base = towerOnField("TowerBase");
    // The tower is removed with no health left, as in a real defeat, to bring up the popup with
    // the restart button.
    base->setHp(0);
    proxy<TowersProxy>().removeTower(*base);
    battle.awaitComponent("ComponentPopUpFail");
    battle.answer("ComponentPopUpFail", "Button_Restart");
    battle.wait(2);

    ASSERT_TRUE(tryCast(battle, "MagicFire"));
    EXPECT_NEAR(secondsToRecharge(battle), full, 2 * TICK);
}

} // namespace
} // namespace game
