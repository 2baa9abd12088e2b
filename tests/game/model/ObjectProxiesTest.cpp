/*
 * Runs a small battle and checks how units, shells, blasts, trails, decors, messages and towers
 * come onto the field and leave it. Most tests post the notifications that create or remove an
 * object and then read the owning proxy's list, its counts or the mediator count. The helpers
 * release() and shoot() post one creation and hand back the newest entry of the list. The proxies
 * and the facade are shared by everything in a test, so helpers leave their units and mediators
 * behind for later steps to see.
 */
#include "game/Imports.h"
#include "game/model/CombatProxies.h"
#include "game/model/ModelFixtures.h"
#include "game/model/PanelProxies.h"
#include "game/model/Repositories.h"
#include "game/model/ResourcesProxy.h"
#include "game/model/SceneryProxies.h"
#include "game/model/TowersProxy.h"
#include "game/model/UnitsProxy.h"
#include "game/model/data/Global.h"
#include "game/model/data/NotificationsConsts.h"
#include "game/view/decors/IDecor.h"
#include "game/view/explosions/IExplosion.h"
#include "game/view/messages/Message.h"
#include "game/view/particles/GameParticle.h"
#include "game/view/shells/IShell.h"
#include "game/view/subUnits/ISubUnit.h"
#include "game/view/towers/ITower.h"
#include "support/TestLevel.h"

#include <gmock/gmock.h>

namespace game {
namespace {

class ObjectProxiesTest : public testing::Test {
protected:
    // Takes the last entry of the list as the new unit, so it relies on the posting being handled
    // before it returns and on new units being appended. A rider that comes with a unit is kept in
    // another list and does not disturb this.
    std::shared_ptr<IUnit> release(const std::string& id, Side from, const std::shared_ptr<IViewElement>& maker = {}) {
        postNotification(CREATE_UNIT, {.cl = Imports::find(Imports::UNITS, id),
                                       .id = id,
                                       .unitVo = UnitsRepository::getInstance().getUnitInfoById(id),
                                       .from = from,
                                       .biElement = maker});
        return units.arrUnitsOnField().snapshot().back();
    }

    // Releases an archer as the shooter for each shot, so every call also adds a unit to the
    // field. The damage of 7.9 has a fraction so that tests can see whether it is cut.
    std::shared_ptr<IShell> shoot(const std::string& id, std::optional<ShotParams> params = {}) {
        postNotification(CREATE_SHELL, {.cl = Imports::find(Imports::SHELLS, id),
                                        .shVo = ShellsRepository::getInstance().getShellinfoById(id),
                                        .biElement = release("UnitArcher", Side::FROM_LEFT),
                                        .target = towers.baseTower,
                                        .pr = std::move(params),
                                        .damage = 7.9,
                                        .group = ShellGroup::ENEMY});
        return shells.arrSheelsOnField().snapshot().back();
    }

    // The battle registers mediators of its own, so tests compare two readings instead of
    // expecting a fixed number.
    static std::size_t mediatorCount() { return engine::Facade::getInstance().mediatorNames().size(); }

    // Declared first because members are built in this order: the game has to be running before
    // the proxies below are looked up.
    test::Battle player{{.towers = {{"b_0", {6, 6}}, {"b_1", {6, 5}}, {"b_1", {6, 7}}}}};
    UnitsProxy& units = proxy<UnitsProxy>();
    TowersProxy& towers = proxy<TowersProxy>();
    ShellsProxy& shells = proxy<ShellsProxy>();
};

// Two screens followed by two removals lose just the first screen; the second stays on the stage.
TEST_F(ObjectProxiesTest, OnlyTheFirstObjectOfAClassIsDestroyedByClass) {
    const auto& stage = *Global::gameContainer();
    const auto dim = [&] {
        postNotification(CREATE_BLACK_SCREEN, {});
        return stage.children().back();
    };
    const auto first = dim();
    const auto second = dim();
    postNotification(REMOVE_BLACK_SCREEN);
    postNotification(REMOVE_BLACK_SCREEN);
    EXPECT_FALSE(first->parent());
    EXPECT_TRUE(second->parent());

    // The second screen is older and was still shown a moment ago, yet this single removal has to
    // take the third.
    const auto third = dim();
    postNotification(REMOVE_BLACK_SCREEN);
    EXPECT_FALSE(third->parent());
}

// A walker starts just outside its edge. From the left, a body 40 wide and 60 high would stand at
// (-40, 578); from the right, its x would be 1164. A bat's height lies from 100 up to, but not
// including, 400, and two bats in a row must differ. A unit that holds its position starts where
// its maker stands.
TEST_F(ObjectProxiesTest, UnitsEnterFromTheirSide) {
    // The health bar comes after the placing, so only the body counts.
    const auto left = release("UnitGoblin", Side::FROM_LEFT);
    EXPECT_EQ(left->position(), (Point{-left->content->width(), 608 - left->content->height() / 2}));
    const auto right = release("UnitGoblin", Side::FROM_RIGHT);
    EXPECT_EQ(right->x, 1124 + right->content->width());

    const double firstHeight = release("UnitBat", Side::FROM_LEFT)->y;
    EXPECT_THAT(firstHeight, testing::AllOf(testing::Ge(100), testing::Lt(400)));
    EXPECT_NE(release("UnitBat", Side::FROM_LEFT)->y, firstHeight);

    EXPECT_EQ(release("UnitDragonGreen", Side::HOLD_POSITION, towers.baseTower)->position(),
              towers.baseTower->position());

    // Sending a unit back uses its whole width, with what was added after the placing, and 50
    // more: a width of 40 gives -90.
    left->x = 500;
    postNotification(CHANGE_UNIT_POSITION, left);
    EXPECT_EQ(left->x, -left->width() - 50);
}

// Goblin and rhino make two enemies and the dragon is the one ally. The boss is in neither count,
// and the rhino's rider appears only among the sub-units.
TEST_F(ObjectProxiesTest, UnitsAreCountedOnceAndBossesNever) {
    const auto goblin = release("UnitGoblin", Side::FROM_LEFT);
    release("UnitRhino", Side::FROM_LEFT);
    release("UnitBossKnight", Side::FROM_LEFT);
    release("UnitDragonGreen", Side::HOLD_POSITION, towers.baseTower);
    EXPECT_EQ(units.unitsEnemyLen(), 2);
    EXPECT_EQ(units.unitOurLen(), 1);
    EXPECT_EQ(proxy<SubUnitsProxy>().arrSubUnitsOnField().size(), 1U);

    // The second call finds the goblin already gone. It must neither lower the count to 0 nor pay
    // the 15 gold again.
    units.removeUnitFromStage(*goblin);
    units.removeUnitFromStage(*goblin);
    EXPECT_EQ(units.unitsEnemyLen(), 1);
    EXPECT_EQ(player.state().gold, 15);

    postNotification(REMOVE_ALL_UNITS);
    EXPECT_EQ(units.unitsEnemyLen() + units.unitOurLen(), 0);
    const auto state = player.state();
    EXPECT_EQ(state.gold, 15) << "a tear-down pays nothing";
    EXPECT_THAT(state.sounds, testing::IsEmpty());
}

// Twelve blows are tried, from each of the four against the other three. Three attackers strike
// the base and three strike the rhino, but each of these two loses 7.5 just once, and the dragon
// loses nothing. A half is held exactly in a double, so plain equality is enough.
TEST_F(ObjectProxiesTest, ABlowCountsByItsAttackersOwnSideAndNeverFromARider) {
    const auto rhino = release("UnitRhino", Side::FROM_LEFT);
    const auto rider = proxy<SubUnitsProxy>().arrSubUnitsOnField().snapshot().at(0);
    const auto ally = release("UnitDragonGreen", Side::HOLD_POSITION, towers.baseTower);
    const std::shared_ptr<IViewElement> everyone[] = {rhino, rider, ally, towers.baseTower};
    for (const auto& attacker : everyone)
        for (const auto& target : everyone)
            if (attacker != target)
                postNotification(CREATE_MELEE_ATACK, {.biElement = attacker, .target = target, .damage = 7.5});

    EXPECT_EQ(towers.baseTower->hp(), 300 - 7.5);
    EXPECT_EQ(rhino->hp(), 150 - 7.5);
    EXPECT_EQ(ally->hp(), 150);
}

// Passing false takes a shell off the list and leaves it alive, and a later ordinary removal must
// not kill it, since it is no longer listed. Both shells lose their mediators, hence the
// difference of 2. The count is read after both shots because shoot() also releases units.
TEST_F(ObjectProxiesTest, AShellMayLeaveTheListWithoutBeingDestroyed) {
    const auto spared = shoot("ShellRock");
    const auto destroyed = shoot("ShellRock");
    const auto mediators = mediatorCount();
    shells.removeShellFromField(*spared, false);
    shells.removeShellFromField(*spared);
    shells.removeShellFromField(*destroyed);
    EXPECT_FALSE(spared->isDead);
    EXPECT_TRUE(destroyed->isDead);
    EXPECT_TRUE(shells.arrSheelsOnField().empty());
    EXPECT_EQ(mediatorCount(), mediators - 2);
}

// The shell keeps 7.9, while the blast cuts it to 7; rounding would have given 8.
TEST_F(ObjectProxiesTest, OnlyABlastLosesTheFractionOfItsDamage) {
    EXPECT_EQ(shoot("ShellUnitArrow")->damage, 7.9);
    postNotification(CREATE_EXPLOSION,
                     {.cl = Imports::find(Imports::EXPLOSIONS, "ExplosionMine"),
                      .exVo = ExplosionRepository::getInstance().getExplostionInfoById("ExplosionMine"),
                      .damage = 7.9});
    EXPECT_EQ(proxy<ExplosionsProxy>().arrExplosionsOnField().snapshot().at(0)->damage, 7);
}

// An unknown particle id gives a shell without a trail.
TEST_F(ObjectProxiesTest, ATrailEndsAfterItsShellEvenAcrossATearDown) {
    const auto& trails = proxy<ParticleProxy>().arrParticlesOnField();
    shoot("ShellRock", ShotParams{.particleId = "particle_unknown"});
    EXPECT_TRUE(trails.empty());

    // The trail must have particles before the game is stopped, or the final check for an empty
    // list would prove nothing.
    shoot("ShellRock", ShotParams{.particleId = Constants::PARTICLE_ROCKET});
    player.frames(5);
    ASSERT_GT(trails.snapshot().at(0)->numParticles(), 0);
    postNotification(STOP_GAME, {.destroy = true, .restart = true});
    player.wait(2);
    EXPECT_TRUE(trails.empty());
}

// The depths are listed in order of creation. The result is that of inserting each decor except
// the birds at index 2, which pushes earlier ones up: the first mushroom ends at 6, with two
// mushrooms, the sheep and the arrow beneath it. The birds go on top, and the late arrow lifts
// them to 7 and 8.
TEST_F(ObjectProxiesTest, EachDecorGoesBehindTheEarlierOnesAndBirdsInFront) {
    const auto& layer = *Global::dicContainers().at(Layer::CONTAINER_BG);
    std::vector<int> depths;
    for (const auto& decor : proxy<DecorsProxy>().arrDecorsOnField())
        depths.push_back(layer.getChildIndex(decor.get()));
    // Three mushrooms, a sheep, two birds and an arrow, above the field and the back picture.
    EXPECT_THAT(depths, testing::ElementsAre(6, 5, 4, 3, 7, 8, 2));
}

// The count is taken before the message exists, so a mediator left behind would show as one too
// many.
TEST_F(ObjectProxiesTest, AMessageRemovedByClassTakesItsMediatorAlong) {
    const auto mediators = mediatorCount();
    postNotification(CREATE_MESSAGE_TIMER, 5);
    ASSERT_EQ(proxy<MessageProxy>().arrMessages().size(), 1U);
    postNotification(REMOVE_MESSAGE, viewClass<MessageTimer>());
    EXPECT_TRUE(proxy<MessageProxy>().arrMessages().empty());
    EXPECT_EQ(mediatorCount(), mediators);
}

// The loss is posted twice for the same wall and must count once. Reading the win data also resets
// B, which is 1 at the first call and 0 at the next, so the first result is kept in a variable.
TEST_F(ObjectProxiesTest, ALostTowerCountsOnceAndStaysPlaced) {
    const auto wall = towers.arrTowersOnField.snapshot().at(1);
    towers.addAmountOfTower(*wall);
    postNotification(REMOVE_TOWER_FROM, wall);
    postNotification(REMOVE_TOWER_FROM, wall);
    EXPECT_EQ(towers.getAmountOfTowersById("TowerWall"), 2);

    const TowersWinData win = towers.getTowersDataForWin();
    EXPECT_EQ(win.B, 1);
    EXPECT_EQ(win.D, 1);
    EXPECT_EQ(towers.getTowersDataForWin().B, 0);
}

// With 500 gold something can be bought, but setUpgrade() itself climbs whatever the price: the
// next amount level alone costs 32000. Four amount steps and one life step give levels 4 and 1.
TEST_F(ObjectProxiesTest, UpgradesClimbTheirTablesAndEndAtTheTop) {
    EXPECT_FALSE(towers.isCanBuySomeThing());
    proxy<ResourcesProxy>().addResource(Constants::RESOURCE_GOLD, 500);
    EXPECT_TRUE(towers.isCanBuySomeThing());

    for (int bought = 0; bought < 4; ++bought)
        towers.setUpgrade("TowerBase", Constants::UPGRADE_LVL_AMOUNT);
    towers.setUpgrade("TowerBase", Constants::UPGRADE_LVL_LIFE);
    // This key names a value and not a level, so the call leaves the life level at 1.
    towers.setUpgrade("TowerBase", Constants::UPGRADE_HP);
    EXPECT_THAT(towers.getTowerCurrentUpgradesListById("TowerBase"), testing::FieldsAre(1, 350, 500, 4, 12, 16000));
    EXPECT_EQ(towers.getTowerUpgradeCostByType("TowerBase", Constants::UPGRADE_LVL_AMOUNT, 1), 32000);

    // Six amount steps in all end at 13, and past the top there is no further price, so the cost
    // tests as false.
    towers.setUpgrade("TowerBase", Constants::UPGRADE_LVL_AMOUNT);
    towers.setUpgrade("TowerBase", Constants::UPGRADE_LVL_AMOUNT);
    EXPECT_EQ(towers.getTowerCurrentUpgradeById("TowerBase", Constants::UPGRADE_AMOUNT), 13);
    EXPECT_FALSE(towers.getTowerUpgradeCostByType("TowerBase", Constants::UPGRADE_LVL_AMOUNT, 1));
}

} // namespace
} // namespace game
