/*
 * Checks the combat rules by running them in a real battle. Every test first builds a Siege, some
 * with a prepared stack of towers, because the managers, proxies and field reached through global
 * accessors work on the battle in progress. Most then place units that stand still, so that
 * health, range and position are known numbers. The rules are driven either by letting frames or
 * seconds pass, or by calling a manager directly when a single decision is under test. The results
 * are read back from health, targets, explosions and tile lists.
 */
#include "game/controller/managers/SubUnitsManager.h"
#include "game/controller/managers/TowersManager.h"
#include "game/controller/managers/UnitsManager.h"
#include "game/model/data/Global.h"
#include "game/view/Motion.h"
#include "game/view/Requests.h"
#include "game/view/debris/IDebris.h"
#include "game/view/explosions/IExplosion.h"
#include "game/view/shells/IShell.h"
#include "game/view/subUnits/ISubUnit.h"
#include "play/rules/Siege.h"

namespace game {
namespace {

constexpr double CELL = 86;

/// A unit that stays in the middle of that column, and neither searches nor fights back.
std::shared_ptr<Unit> dummy(const std::string& id, int col, double hp) {
    auto unit = release(id);
    // The half puts the unit in the middle of the tile: column 4 gives 4.5 * 86 = 387.
    unit->x = (col + 0.5) * CELL;
    unit->moveSpeed = 0;
    // Tests that need the unit to pick a target or answer a hit give it a range again afterwards.
    unit->atackRange = UNSET;
    unit->setHp(hp);
    return unit;
}

/// A shell that is at `at` when the rules next look.
std::shared_ptr<IShell> shellAt(Point at, std::string_view id, CreateShell request) {
    // The side comes from the shooter, so biElement has to be set in the request; a caller's own
    // group is overwritten.
    request.group = request.biElement->shellGroup;
    requestShell(id, std::move(request));
    // The newest shell is last in the list, so it must be fetched before anything else is fired.
    auto shell = proxy<ShellsProxy>().arrSheelsOnField().snapshot().back();
    shell->setPosition(at);
    return shell;
}

// The tower pays the sum of the health it crushes, 100 + 30 = 130. The flyer in the same column
// and the goblin one column to the left cost it nothing.
TEST(Crushing, DroppedTowerPaysTheHealthOfTheWalkersUnderIt) {
    Siege siege;
    const auto strong = dummy("UnitGoblin", 4, 100);
    const auto weak = dummy("UnitGoblin", 4, 30);
    const auto flyer = dummy("UnitBat", 4, 10);
    // Brought down to the walkers' height, so that only being a flyer can spare it.
    flyer->y = strong->y;
    const auto bystander = dummy("UnitGoblin", 3, 10);
    siege.frames(2);

    siege.dropTower("TowerWall", {3, 4});
    ASSERT_TRUE(siege.waitUntil([&] { return strong->isDead; }, 2));
    EXPECT_TRUE(weak->isDead);
    // Two goblins die under the tower, yet a single piece of debris is expected.
    EXPECT_EQ(allOnScreen<IDebris>().size(), 1U);
    siege.settle();

    const auto wall = towerOnField("TowerWall");
    EXPECT_EQ(wall->hp(), wall->maxHealth - 130);
    EXPECT_FALSE(flyer->isDead);
    EXPECT_FALSE(bystander->isDead);
    // Crushed units still pay their reward, 15 gold for each of the two goblins.
    EXPECT_EQ(siege.state().gold, 30);
}

// The ogre's 80 health outlasts both towers: 80 - 50 for the wall leaves 30, and 30 - 20 for the
// rifles leaves 10. Both losses are counted, but the award is given once.
TEST(Crushing, TowerBreaksOnAUnitStrongerThanItself) {
    Siege siege(withStack(4, {WALL, RIFLES}), onPortal());
    towerAt({6, 4})->setHp(50);
    towerAt({5, 4})->setHp(20);
    // Without this the rifles could shoot the ogre, and the 10 health expected below would no
    // longer come from the crushing alone.
    towerAt({5, 4})->atackRange = UNSET;
    const auto ogre = dummy("UnitOgr", 4, 80);
    siege.settle();

    EXPECT_THAT(stackIn(4), IsEmpty());
    EXPECT_EQ(ogre->hp(), 10);
    EXPECT_EQ(TowersManager::getInstance().getTowersStateOnFinishData().B, 2);
    EXPECT_EQ(timesAwarded(siege, "Falling Towers"), 1);
}

// Reach is 2.5 * 86 = 215, so a gap of 215.5 is refused and 214.5 is accepted. The gap is purely
// horizontal, although the rifles stand three rows above the goblins.
TEST(Targets, TowerTakesTheNearestFrontWithinItsHorizontalReach) {
    Siege siege(withStack(6, {BASE, WALL, WALL, RIFLES}));
    const auto rifles = towerOnField("TowerRifles");
    rifles->atackRange = 2.5;
    const auto place = [&](IUnit& unit, double gap) {
        // Solves for x so that the unit's right edge, its front when walking from the left, lies
        // `gap` to the left of the tower's right edge. Using the widths keeps the gap exact for
        // units of different size.
        unit.x = rifles->x + rifles->width() / 2 - gap - unit.width() / 2;
    };
    // Drops the present target first, so that each search starts afresh. One call need not produce
    // a target, hence up to 20 tries.
    const auto search = [&] {
        rifles->stopShoot();
        for (int tick = 0; tick < 20 && !rifles->target(); ++tick)
            TowersManager::getInstance().checkDistanceAndShot();
        return rifles->target();
    };

    const auto first = dummy("UnitGoblin", 0, 100);
    const auto second = dummy("UnitGoblin", 0, 100);
    place(*first, 215.5);
    // The bat is far nearer than the goblin, but these rifles do not take flyers, so the search
    // still comes back empty.
    place(*dummy("UnitBat", 0, 100), 50);
    EXPECT_EQ(search(), nullptr);
    place(*first, 214.5);
    place(*second, 214.5);
    // At equal gaps the unit released earlier is kept; the next step shows that a strictly smaller
    // gap wins.
    EXPECT_EQ(search(), first);
    place(*second, 200);
    EXPECT_EQ(search(), second);

    // It is let go by the straight distance, which from this height is longer.
    for (int tick = 0; tick < 20; ++tick)
        TowersManager::getInstance().checkDistanceAndShot();
    // Three rows of height are about 258, so the straight line to a goblin 200 away is roughly
    // 326, well past 215.
    EXPECT_EQ(rifles->target(), nullptr);
}

// Both walls are in reach at first and the upper one, in row 5, is taken. A tower landing on top
// in row 4 draws the archer's aim although its old target still stands.
TEST(Targets, ShooterTakesTheTopmostTowerInReachAndChoosesAgainAfterADrop) {
    Siege siege(withStack(4, {WALL, WALL}));
    const auto archer = dummy("UnitArcher", 2, 100);
    archer->atackRange = 4;
    siege.frames(6);
    EXPECT_EQ(archer->target, towerAt({5, 4}));

    siege.dropTower("TowerWall", {4, 4});
    siege.settle();
    EXPECT_EQ(archer->target, towerAt({4, 4}));
}

// Angles are positive when the tower lies lower than the flyer. Facing right, the limit falls
// between 44 and 46 degrees; facing left it is tighter, between 180 - 151 = 29 and 180 - 149 = 31.
// Any approach from below is refused.
TEST(Targets, FlyerAttacksOnlyFromLevelOrALittleAbove) {
    Siege siege(withStack(6, {BASE, WALL, WALL}));
    const auto goal = towerAt({4, 6});
    const auto flyer = dummy("UnitBomber", 0, 100);
    flyer->atackRange = 5;
    // The direction from the flyer to the tower, clockwise from the right.
    const std::pair<double, bool> cases[] = {{0, true},   {44, true},   {46, false},   {-5, false},
                                             {151, true}, {149, false}, {179.9, true}, {-175, false}};
    for (const auto& [degrees, attacks] : cases) {
        // Steps back from the tower along the given direction. The distance of 150 is far inside
        // the reach of 5 * 86 = 430, so the angle alone decides.
        flyer->setPosition(goal->position() - fromAngle(engine::toRadians(degrees), 150));
        // The loop reuses one flyer, so the target of the previous case has to go before the next
        // is judged.
        flyer->target.reset();
        flyer->farTarget = goal;
        UnitsManager::getInstance().moveToTarget();
        EXPECT_EQ(flyer->target != nullptr, attacks) << degrees;
    }
}

// The rider has its own range and target, but depends on its carrier: freezing the rhino takes the
// rider's target away, and removing the rhino kills the rider within ten frames.
TEST(Targets, RiderGetsTheFirstTowerInReachAndGoesSoonAfterItsCarrier) {
    Siege siege(withStack(4, {WALL}));
    const auto rhino = dummy("UnitRhino", 3, 100);
    // The rhino holds its rider weakly, so the lock keeps the rider alive for the checks made
    // after the rhino is gone.
    const auto rider = rhino->subUnit.lock();
    rider->atackRange = 6;
    siege.frames(12);
    EXPECT_EQ(rider->target, towerOnField("TowerBase")) << "listed before the nearer wall";

    rhino->freeze(5);
    siege.frames(10);
    EXPECT_EQ(rider->target, nullptr);

    proxy<UnitsProxy>().removeUnitFromStage(*rhino);
    siege.frames(10);
    EXPECT_TRUE(rider->isDead);
}

// The rhino is released at its normal entry and keeps its speed, unlike a dummy. Having a target
// must not stop it there, or it would never come into view.
TEST(Targets, RhinoOffTheScreenDoesNotWaitForADragonThatItsRiderCannotReach) {
    Siege siege;
    const auto rhino = release("UnitRhino");
    rhino->target = dummy("UnitDragonGreen", 9, 100);
    const double start = rhino->x;
    siege.wait(1);
    EXPECT_GT(rhino->x, start);
}

// With a range of 1 neither the rhino nor its rider is offered a dragon; with 20 both get the one
// in column 5, not the one in column 9. The goblin in column 2 is closer still but is on their own
// side.
TEST(Targets, NearestOpponentIsOfferedOnlyWithinReach) {
    Siege siege;
    const auto rhino = dummy("UnitRhino", 1, 100);
    const auto rider = rhino->subUnit.lock();
    dummy("UnitGoblin", 2, 100);
    const auto far = dummy("UnitDragonGreen", 9, 100);
    const auto near = dummy("UnitDragonGreen", 5, 100);
    far->y = near->y = rhino->y;

    for (const double range : {1, 20}) {
        rhino->atackRange = rider->atackRange = near->atackRange = range;
        const std::shared_ptr<IUnit> expected = range > 1 ? near : nullptr;
        EXPECT_EQ(UnitsManager::getInstance().checkDistanceAndShot(*rhino), expected);
        EXPECT_EQ(SubUnitsManager::getInstance().checkDistanceAndShot(*rider), expected);
        EXPECT_NE(UnitsManager::getInstance().checkDistanceAndShot(*near), nullptr) << "a dragon flies to its prey";
    }
}

// A hit alerts the victim's comrades as well as the victim. Each turns on the shooter only if it
// can strike it: the archer in column 0 is five columns away with a range of 2, so it stays idle.
TEST(Hits, AllysShotTurnsEveryEnemyThatCanAnswerIt) {
    Siege siege;
    const auto victim = dummy("UnitGoblin", 4, 100);
    const auto near = dummy("UnitArcher", 3, 100);
    const auto far = dummy("UnitArcher", 0, 100);
    victim->atackRange = near->atackRange = far->atackRange = 2;
    const auto dragon = dummy("UnitDragonGreen", 5, 100);
    dragon->y = victim->y - CELL;

    UnitsManager::getInstance().hitWithShell(*shellAt({}, "ShellBullet", {.biElement = dragon, .damage = 30}), *victim);
    EXPECT_EQ(victim->hp(), 70);
    EXPECT_EQ(victim->target, nullptr) << "a club does not reach a flyer";
    EXPECT_EQ(near->target, dragon);
    EXPECT_EQ(far->target, nullptr);
}

// Damage beyond the armour is not passed on. The first blow takes armour from 10 to 10 - 30 = -20
// and leaves health at 100; the second finds no armour left, so health drops to 70 and armour
// stays at -20.
TEST(Hits, ArmourTakesAWholeBlowAndTheNextGoesToTheHealth) {
    Siege siege;
    const auto knight = dummy("UnitKnight", 2, 100);
    const auto attacker = dummy("UnitDragonGreen", 3, 100);
    knight->setArmor(10);
    for (const double expected : {100, 70}) {
        UnitsManager::getInstance().checkHitWithMelee(*knight, *attacker, 30);
        EXPECT_EQ(knight->hp(), expected);
        EXPECT_EQ(knight->armor(), -20);
    }
}

// Both blows cost the tower 10 health, but only the near goblin becomes its target. The far one
// strikes last, so it would replace the near one if reach were not checked.
TEST(Hits, TowerTurnsOnAnAttackerOnlyWithinItsReach) {
    Siege siege(withStack(4, {RIFLES}));
    const auto rifles = towerOnField("TowerRifles");
    const auto near = dummy("UnitGoblin", 3, 100);
    const auto far = dummy("UnitGoblin", 11, 100);
    for (const auto& attacker : {near, far})
        TowersManager::getInstance().checkHitWithMelee(*rifles, *attacker, 10, true);
    EXPECT_EQ(rifles->target(), near);
    EXPECT_EQ(rifles->hp(), rifles->maxHealth - 20);
}

// A shell hits what it meets, not what it was aimed at, and only one victim pays. The bullet takes
// 30 from the first of two goblins in the same spot; the fireball aimed at the upper wall takes 40
// from the lower.
TEST(Hits, ShellIsSpentOnWhatStandsInItsWay) {
    Siege siege(withStack(4, {WALL, WALL}));
    const auto low = towerAt({6, 4});
    const auto high = towerAt({5, 4});
    const auto shield = dummy("UnitGoblin", 2, 100);
    const auto comrade = dummy("UnitGoblin", 2, 100);
    const auto aimedAt = dummy("UnitGoblin", 0, 100);
    siege.frames(2);

    shellAt(shield->position(), "ShellBullet", {.biElement = low, .target = aimedAt, .damage = 30});
    shellAt(tileAt({6, 4}).centre(), "ShellFireBall", {.biElement = aimedAt, .target = high, .damage = 40});
    siege.wait(2);

    EXPECT_THAT((std::vector{shield->hp(), comrade->hp(), aimedAt->hp()}), ElementsAre(70, 100, 100));
    EXPECT_EQ(low->hp(), low->maxHealth - 40);
    EXPECT_EQ(high->hp(), high->maxHealth);
    EXPECT_EQ(siege.state().shells, 0U);
}

// Being shot makes a unit choose a new target, and a pause stops and resumes the battle. Neither
// may set a frozen unit moving or attacking again.
TEST(Hits, FrozenEnemyStaysFrozenThroughAHitAndAPause) {
    for (const std::string id : {"UnitGoblin", "UnitDragonRed"}) {
        SCOPED_TRACE(id);
        Siege siege;
        const auto base = towerOnField("TowerBase");
        fortifyTowers();
        const auto unit = release(id);
        ASSERT_TRUE(siege.waitUntil(isAnyTowerHurt, 60));
        // The freeze must outlast the whole test, which needs only some seven or eight seconds
        // after this point.
        unit->freeze(60);
        siege.wait(3);
        const auto pose = poseOf(*unit);
        const Point place = unit->position();
        const double hp = base->hp();

        const auto ally = dummy("UnitDragonGreen", 3, 100);
        // Gives the unit reach enough to answer either shooter, so the hits do change its target
        // while it is frozen.
        unit->atackRange = 10;
        for (const auto& shooter : std::vector<std::shared_ptr<IViewElement>>{ally, base}) {
            UnitsManager::getInstance().hitWithShell(*shellAt({}, "ShellBullet", {.biElement = shooter, .damage = 1}),
                                                     *unit);
            siege.frames(3);
        }
        ASSERT_EQ(unit->target, base);
        pauseFor(siege, 1);
        siege.wait(3);

        EXPECT_EQ(poseOf(*unit), pose);
        EXPECT_EQ(unit->position(), place);
        EXPECT_EQ(base->hp(), hp);
    }
}

// The fraction of the damage is dropped: 30.9 takes 30, so 20 becomes -10 and 50 becomes 20. The
// goblin two columns away is caught, the one in column 9 is not, and the dragon is spared as an
// ally.
TEST(Blasts, StrikeEveryEnemyInRangeOnce) {
    Siege siege;
    const std::vector units = {dummy("UnitGoblin", 2, 20), dummy("UnitGoblin", 2, 50), dummy("UnitGoblin", 4, 50),
                               dummy("UnitGoblin", 9, 50), dummy("UnitDragonGreen", 2, 50)};
    units.back()->y = units.front()->y;
    siege.frames(2);

    requestExplosion("ExplosionCannon",
                     {.p = tileAt({5, 2}).centre(), .damage = 30.9, .group = Constants::GROUP_PLAYER});
    siege.wait(2);
    std::vector<double> health(units.size());
    std::transform(units.begin(), units.end(), health.begin(), [](const auto& unit) { return unit->hp(); });
    EXPECT_THAT(health, ElementsAre(-10, 20, 20, 50, 50));
    EXPECT_TRUE(units.front()->isDead);
    EXPECT_FALSE(isAnyTowerHurt());
}

// The second barrel must not count the same tower again nor hurt the wall above or the base, so
// exactly one loss is recorded.
TEST(Blasts, TwoBombsAtOneTowerDestroyItOnceAndSpareItsNeighbours) {
    Siege siege(withStack(5, {WALL, WALL}));
    const auto victim = towerAt({6, 5});
    victim->setHp(1);
    const auto barrels = {release("UnitBarrel"), release("UnitBarrel")};
    ASSERT_TRUE(siege.waitUntil([&] { return victim->isDead; }, 120));
    for (const auto& barrel : barrels)
        EXPECT_TRUE(barrel->isDead);

    siege.settle();
    EXPECT_EQ(TowersManager::getInstance().getTowersStateOnFinishData().B, 1);
    EXPECT_FALSE(isAnyTowerHurt());
}

// Catalogue entries are shared by later explosions, so a tower's radius has to go into its own
// explosion and leave the entry at 2.
TEST(Blasts, TowersOwnRadiusStaysOutOfTheCatalogue) {
    Siege siege(withStack(4, {CANNON}));
    const auto cannon = towerOnField("TowerCannon");
    cannon->explosionRange = 1.25;
    // Marks the shell's time as up, so it bursts on the next frame without having to reach a
    // target.
    shellAt({100, 100}, "ShellCannon", {.biElement = cannon, .damage = 1})->timeLeft = true;
    siege.frames();
    EXPECT_EQ(onScreen<IExplosion>()->range, 1.25);
    EXPECT_EQ(ExplosionRepository::getInstance().getExplostionInfoById("ExplosionCannon")->range, 2);
}

// The wait of 0.3 is longer than the 0.2 of shaking, so the field must be back at 0 by then,
// whether or not play was blocked halfway.
TEST(Blasts, ShakeEndsAtRestEvenWhenAPopUpCutsItShort) {
    Siege siege;
    for (const bool blocked : {false, true}) {
        postNotification(ADD_JOLTING_ON_FIELD, {.power = 2, .time = 0.2});
        siege.frames(2);
        EXPECT_NE(Global::gameContainer()->y, 0);
        if (blocked) postNotification(BLOCK_GAME, true);
        siege.wait(0.3);
        EXPECT_EQ(Global::gameContainer()->y, 0);
    }
}

// The point is first moved to the origin of its tile, and the margin is added to the range. Range
// 1 reaches 86 + 43 = 129, which takes in diagonal neighbours at about 122; range 0.5 reaches 86,
// just the four direct ones.
TEST(Grid, RangesAreMeasuredBetweenTileOrigins) {
    Siege siege;
    const auto idsAround = [](Point point, double range) {
        std::string ids;
        for (const Tile* tile : field().getTilesInRangeByCoors(point, range, CELL / 2))
            ids += std::to_string(tile->row) + std::to_string(tile->column) + " ";
        return ids;
    };
    const Point corner = tileAt({3, 5}).position();
    EXPECT_EQ(idsAround(corner + Point{85, 85}, 1), "24 25 26 34 35 36 44 45 46 ");
    EXPECT_EQ(idsAround(corner, 0.5), "25 34 35 36 45 ");
    EXPECT_EQ(idsAround({0, 0}, 1.25), "00 01 10 11 ");
    // A range of 0 finds nothing, not even the tile itself, although the margin alone would cover
    // it.
    EXPECT_EQ(idsAround(corner, 0), "");
    EXPECT_EQ(idsAround({-1, 100}, 3), "");

    EXPECT_EQ(field().getTileById("5_6"), &tileAt({5, 6}));
    // An id is read as row and column, and text after the column does no harm.
    EXPECT_EQ(field().getTileById("5_12_tile"), &tileAt({5, 12}));
    EXPECT_EQ(field().getTileById("8_0"), nullptr);
}

// Tile ids are compared as text, so 6_10 comes before 6_9. Units on the same tile keep their order
// of release, and those from the right follow all those from the left, even from column 0.
TEST(Grid, UnitsAreFiledBySideAndByTheTextOfTheirTile) {
    Siege siege;
    const auto fromRight = dummy("UnitGoblin", 0, 1);
    fromRight->from = Constants::FROM_RIGHT;
    const auto ninth = dummy("UnitGoblin", 9, 1);
    const auto tenth = dummy("UnitGoblin", 10, 1);
    const auto alsoNinth = dummy("UnitGoblin", 9, 1);
    siege.frames(2);
    EXPECT_THAT(proxy<UnitsProxy>().arrUnitsOnField().snapshot(), ElementsAre(tenth, ninth, alsoNinth, fromRight));
    EXPECT_THAT(tileAt({6, 9}).uar, ElementsAre(ninth, alsoNinth));

    // It dies one step into the next tile, before it has been filed there.
    tenth->x += CELL;
    // The unit already stands in column 11 but is still filed under column 10. Removal has to
    // clear the tile it was filed on, or a dead unit would stay listed there.
    proxy<UnitsProxy>().removeUnitFromStage(*tenth);
    EXPECT_THAT(tileAt({6, 10}).uar, IsEmpty());
}

// Both limits belong to the better state: 70 percent of full health is still good and 40 percent
// is still middle.
TEST(BaseTower, HealthDecidesTheStars) {
    Siege siege;
    const auto base = towerOnField("TowerBase");
    base->maxHealth = 1000;
    const std::pair<double, BaseTowerState> cases[] = {{700, Constants::BASE_TOWER_STATE_GOOD},
                                                       {699, Constants::BASE_TOWER_STATE_MIDDLE},
                                                       {400, Constants::BASE_TOWER_STATE_MIDDLE},
                                                       {399, Constants::BASE_TOWER_STATE_BAD}};
    for (const auto& [hp, state] : cases) {
        base->setHp(hp);
        EXPECT_EQ(TowersManager::getInstance().getBaseTowerState(), state) << hp;
    }
}

} // namespace
} // namespace game
