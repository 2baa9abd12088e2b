/*
 * Plays short sieges and looks at the mediators behind them: which names are registered on the
 * facade, and how the field answers notifications posted straight to it. Each test builds a Siege
 * of its own, drives it, and reads the outcome from the facade, the proxies or the objects on the
 * field.
 */
#include "game/model/FormsProxy.h"
#include "game/view/explosions/IExplosion.h"
#include "game/view/mediators/ObjectMediators.h"
#include "game/view/mediators/TowersMediator.h"
#include "play/rules/Siege.h"

namespace game {
namespace {

bool isOnBus(std::string_view name) {
    return engine::Facade::getInstance().findMediator(name) != nullptr;
}

TEST(Mediators, AreNumberedAboveTheHighestThatIsLive) {
    Siege siege;
    auto& units = proxy<UnitsProxy>();
    const auto first = release("UnitGoblin");
    units.removeUnitFromStage(*release("UnitGoblin"));
    EXPECT_FALSE(isOnBus("UnitMediator_2"));

    release("UnitGoblin");
    // With 1 and 2 live, removing 1 leaves 2 the highest, so the rhino must become 3 and the freed
    // 1 stays unused.
    units.removeUnitFromStage(*first);
    release("UnitRhino");
    EXPECT_FALSE(isOnBus("UnitMediator_1"));
    EXPECT_TRUE(isOnBus("UnitMediator_2"));
    EXPECT_TRUE(isOnBus("UnitMediator_3"));
    EXPECT_TRUE(isOnBus("SubUnitMediator_1"));

    // A rider's name contains a unit's, so it counts among the units' too.
    units.removeAllUnits();
    // The rider's SubUnitMediator_1 is the highest match left, so this goblin becomes 2.
    release("UnitGoblin");
    EXPECT_FALSE(isOnBus("UnitMediator_1"));
    EXPECT_TRUE(isOnBus("UnitMediator_2"));

    MediatorsRegistry::getInstance().resetRegisteredMediators();
    EXPECT_FALSE(isOnBus("UnitMediator_2"));
    EXPECT_TRUE(isOnBus("UnitsMediator"));
}

TEST(Mediators, PopUpThatLeavesTheTickRunningStillHaltsTheField) {
    Siege siege;
    const auto goblin = release("UnitGoblin");
    siege.dropTower("TowerWall", {6, 4});
    const auto dust = awaitOnScreen<IExplosion>(siege);
    siege.frames(2);
    const auto progress = [&] { return std::tuple(goblin->x, goblin->frameStep, dust->content->currentFrame()); };
    const auto before = progress();

    postNotification(BLOCK_GAME, false);
    // The tick still runs, so frames pass during this second; equal progress shows that the
    // notification alone held the goblin and the dust.
    siege.wait(1);
    EXPECT_EQ(progress(), before);

    postNotification(UN_BLOCK_GAME, true);
    siege.frames(2);
    EXPECT_GT(goblin->x, std::get<0>(before));
    EXPECT_GT(dust->content->currentFrame(), std::get<2>(before));
}

TEST(Mediators, PlaceNothingWithoutAGameScreen) {
    Siege siege;
    // Only the registry entry goes; the slots stay on screen and can still be tapped.
    proxy<FormsProxy>().regVO.dicRegistered.erase("FormGame");
    siege.tap(Siege::slotOf("TowerWall"));
    siege.tap(Siege::centerOf("MagicFire"));
    siege.settle();

    EXPECT_TRUE(isOnBus("TowerMediator_2"));
    EXPECT_TRUE(isOnBus("MagicMediator_1"));
    EXPECT_TRUE(proxy<MagicProxy>().arrMagicsOnField().empty());
}

TEST(Mediators, TowersAreHitAndRaisedOnRequest) {
    Siege siege(withStack(4, {WALL}));
    const auto wall = towerAt({6, 4});
    postNotification(TWEENING_TOWERS_DELAY, {.vtowers = {wall}});
    // Raises the wall from row 6 to row 5. It must come down again, because settle() counts a
    // stack from row 6 up to the first gap.
    dynamic_cast<TowersMediator&>(*engine::Facade::getInstance().findMediator(TowersMediator::NAME)).tweeningTowers();
    EXPECT_TRUE(siege.waitUntil([&] { return towerAt({5, 4}) == wall; }, 1));
    siege.settle();

    // Leaves one point of health, which the next blow takes.
    postNotification(HIT_TOWER, {.t = wall, .d = wall->hp() - 1});
    EXPECT_FALSE(wall->isDead);
    postNotification(HIT_TOWER, {.t = wall, .d = 1});
    EXPECT_THAT(stackIn(4), IsEmpty());
}

} // namespace
} // namespace game
