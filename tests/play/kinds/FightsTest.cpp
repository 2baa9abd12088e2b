/*
 * Plays whole battles and checks how enemies, towers, dragons, riders and bosses treat one
 * another. Two tables list what is expected of enemies and towers, and parameterised tests run
 * their rows from both sides; the other tests pin down single rules such as freezing or splash
 * damage. Units come either from a level's waves or straight from release() and station(), and
 * time passes only while the battle plays frames. Towers are often fortified first, so that damage
 * shows but no tower falls.
 */
#include "game/controller/managers/ResourcesManager.h"
#include "game/model/data/Global.h"
#include "game/view/debris/IDebris.h"
#include "game/view/explosions/Explosion.h"
#include "game/view/shells/ShellBalistic.h"
#include "game/view/shells/ShellKinds.h"
#include "game/view/subUnits/SubUnit.h"
#include "game/view/towers/TowerKinds.h"
#include "game/view/units/UnitBoss.h"
#include "game/view/units/UnitDragon.h"
#include "play/kinds/Field.h"

namespace game {
namespace {

using testing::IsEmpty;

struct Enemy {
    std::string id;
    /// The class of what it fires; empty for a fighter.
    std::string shell;
    ElementType type;
    // Such an enemy is dead as soon as it has hurt a tower, so the fight needs no defence to
    // finish it.
    bool blowsItselfUp = false;
};

const Enemy ENEMIES[] = {
    {"e_1_01", "", Constants::TYPE_GROUND},
    {"e_2_01", "", Constants::TYPE_GROUND},
    {"e_2_02", "ShellUnitArrow", Constants::TYPE_GROUND},
    {"e_2_03", "", Constants::TYPE_GROUND},
    {"e_3_01", "", Constants::TYPE_GROUND},
    {"e_3_02", "ShellUnitArrow", Constants::TYPE_GROUND},
    {"e_3_03", "", Constants::TYPE_GROUND},
    {"e_3_04", "ShellFireBall", Constants::TYPE_GROUND},
    {"e_4_01", "ShellRock", Constants::TYPE_GROUND},
    {"e_4_02", "", Constants::TYPE_GROUND},
    {"e_4_03", "", Constants::TYPE_GROUND, true},
    {"e_5_01", "ShellDragonFireRed", Constants::TYPE_AIR},
    {"e_5_02", "ShellBomb", Constants::TYPE_AIR},
    {"e_5_03", "", Constants::TYPE_AIR, true},
};

class EnemyFight : public testing::TestWithParam<std::tuple<Enemy, std::string>> {};

// Follows one enemy through its life: it enters, walks in, hurts a tower, dies, pays its price and
// leaves nothing behind.
TEST_P(EnemyFight, ComesInHurtsATowerAndIsKilled) {
    const Enemy& enemy = std::get<0>(GetParam());
    const std::string& side = std::get<1>(GetParam());
    const double inwards = side == "left" ? 1 : -1;
    // Neither tower hurts enemies, so the enemy reaches them alive. The ballista that can kill it
    // is dropped later.
    Battle battle({.towers = {{"b_1", {6, 6}}, {"b_0", {5, 6}}},
                   .enemies = {{.id = enemy.id, .side = side, .start = 2000}, LATECOMER}});
    fortifyTowers();
    const int goldBefore = ResourcesManager::getInstance().getCurrentGold();

    // Holding the pointer keeps the unit readable after it has died and left the field.
    const auto unit = awaitOnScreen<Unit>(battle);
    EXPECT_EQ(unit->id, GameIDs::getCorrectId(enemy.id));
    EXPECT_EQ(unit->type, enemy.type);
    EXPECT_FALSE(unit->getBounds(nullptr).intersects({0, 0, 1024, 768})) << "it starts out of sight";
    const double startX = unit->x;
    battle.wait(2);
    // The sign makes one check serve both sides: from the right, x falls and `inwards` is -1, so
    // the product is positive again.
    EXPECT_GT((unit->x - startX) * inwards, 0);
    EXPECT_EQ(unit->scaleX, inwards);
    if (enemy.type == Constants::TYPE_GROUND) {
        EXPECT_NEAR(unit->content->getBounds(unit->parent()).bottom(), Global::getFloorY(), 6) << "feet on the ground";
    }

    std::string fired;
    // A shell may be gone by the time its damage shows, so its id is noted while it flies. For a
    // fighter the string has to stay empty.
    battle.onFrame = [&] {
        for (const auto& shell : proxy<ShellsProxy>().arrSheelsOnField())
            fired = shell->id;
    };
    ASSERT_TRUE(battle.waitUntil(isAnyTowerHurt, 120));
    // The callback refers to the local `fired`, which is destroyed before `battle`.
    battle.onFrame = nullptr;
    EXPECT_EQ(fired, enemy.shell);
    EXPECT_EQ(unit->isDead, enemy.blowsItselfUp);
    // A carrier is excused, since its rider can do the damage before the carrier itself attacks.
    EXPECT_FALSE(unit->isFirstAtack && unit->subUnitId.empty()) << "it attacked, rather than walking under the tower";

    if (!enemy.blowsItselfUp) {
        battle.dropTower("TowerBallista", {4, 6});
        battle.wait(0.5);
        // The ballista was not on the field the first time and would otherwise keep its ordinary
        // health.
        fortifyTowers();
        ASSERT_TRUE(battle.waitUntil([&] { return unit->isDead; }, 120)) << "hp " << unit->hp();
    }
    EXPECT_TRUE(onScreen<IDebris>());
    EXPECT_TRUE(onScreen<Explosion>());
    // The exact difference also catches a price paid twice or gold taken for the dropped ballista.
    EXPECT_EQ(ResourcesManager::getInstance().getCurrentGold() - goldBefore, unit->priceData.value);

    // Gives debris, shells and explosions time to run out before the field must be empty.
    battle.wait(8);
    EXPECT_THAT(allOnScreen<IUnit>(), IsEmpty()) << "a rider goes with its carrier";
    EXPECT_THAT(allOnScreen<IDebris>(), IsEmpty());
    EXPECT_TRUE(proxy<ShellsProxy>().arrSheelsOnField().empty());
}

// 14 enemies from 2 sides make 28 fights. The name of each joins the unit's id and the side,
// because test names must be unique.
INSTANTIATE_TEST_SUITE_P(EveryKind, EnemyFight,
                         testing::Combine(testing::ValuesIn(ENEMIES), testing::Values("left", "right")),
                         [](const auto& row) {
                             return std::string{GameIDs::getCorrectId(std::get<0>(row.param).id)} + "_" +
                                    std::get<1>(row.param);
                         });

// States which enemies a tower may hurt. With both flags false it must hurt neither.
struct Defence {
    std::string id;
    bool hitsGround;
    bool hitsAir;
};

const Defence DEFENCES[] = {
    {"b_1", false, false}, {"b_2", false, true}, {"b_3", true, false},
    {"b_4", true, false},  {"b_5", true, true},  {"b_6", true, true},
};

class TowerFight : public testing::TestWithParam<std::tuple<Defence, std::string>> {};

TEST_P(TowerFight, HitsWhatItMayAndNothingElse) {
    const Defence& defence = std::get<0>(GetParam());
    const Side side = Constants::fromText<Side>(std::get<1>(GetParam()));
    // Each target gets a battle of its own, so a hit cannot be credited to the wrong one.
    for (const auto& [enemyId, mayHit] :
         {std::pair{"UnitOrc", defence.hitsGround}, std::pair{"UnitDragonRed", defence.hitsAir}}) {
        Battle battle({.towers = {{"b_0", {6, 6}}, {defence.id, {5, 6}}}});
        fortifyTowers();
        // The boss is there to be spared, whatever the tower may hit.
        const auto boss = release("UnitBossKnight");
        const auto enemy = release(enemyId, side);
        const double fullHealth = enemy->hp();

        // Where no hit is allowed, the wait has to run through its full 45 seconds and return
        // false.
        EXPECT_EQ(battle.waitUntil([&] { return enemy->hp() < fullHealth; }, 45), mayHit) << enemyId;
        EXPECT_EQ(boss->hp(), boss->unitVO()->hp);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, TowerFight,
                         testing::Combine(testing::ValuesIn(DEFENCES), testing::Values("left", "right")),
                         [](const auto& row) {
                             return std::string{GameIDs::getCorrectId(std::get<0>(row.param).id)} + "_" +
                                    std::get<1>(row.param);
                         });

TEST(Battle, LeavesNothingInMemoryWhenTheGameIsDroppedInTheThickOfIt) {
    // Counted before the battle exists; the inner scope destroys battle and level before the
    // second count.
    const auto before = DisplayObject::liveCount();
    {
        TestLevel level{.towers = {{"b_3", {6, 6}}, {"b_0", {5, 6}}, {"b_6", {4, 6}}, {"b_5", {3, 6}}}};
        for (const Enemy& enemy : ENEMIES)
            level.enemies.push_back({.id = enemy.id, .amount = 3, .delay = 4000});
        Battle battle(level);
        fortifyTowers();
        battle.wait(30);
        // Proves that the fight is in full swing. Dropping an idle battle would show little.
        ASSERT_TRUE(towerOnField("TowerRifles")->target());
    }
    EXPECT_EQ(DisplayObject::liveCount(), before);
}

TEST(Cannon, HurtsTheWholeCrowdButNobodyFarFromIt) {
    Battle battle({.towers = {{"b_4", {6, 6}}, {"b_0", {5, 6}}}});
    // The crowd stands within 40 pixels, the bystander 600 beyond it. None of them moves, so the
    // distances hold until the shot.
    const std::vector crowd{station("UnitRam", 320), station("UnitRam", 340), station("UnitRam", 360)};
    const auto bystander = station("UnitRam", 960);

    awaitOnScreen<ExplosionCannon>(battle);
    // The explosion may be visible before its damage has been dealt.
    battle.frames(2);

    for (const auto& unit : crowd)
        EXPECT_LT(unit->hp(), unit->unitVO()->hp);
    EXPECT_EQ(bystander->hp(), bystander->unitVO()->hp);
}

TEST(DragonTower, KeepsOneDragonAndTakesItAlongWhenItFalls) {
    Battle battle({.towers = {{"b_0", {6, 6}}, {"b_6", {6, 4}}}});
    const auto lair = towerOnField("TowerDragon");
    // The tower's own interval times every step: one dragon within the first, still one after two
    // more, and a replacement between half a second before and half a second after the interval
    // that follows its death.
    const double regeneration = lair->towerVO()->slaveCd;

    const auto first = awaitOnScreen<UnitDragonGreen>(battle, regeneration);
    battle.wait(2 * regeneration);
    EXPECT_EQ(allOnScreen<UnitDragonGreen>().size(), 1U);
    EXPECT_EQ(first->position(), lair->position()) << "it waits at its lair";

    first->setHp(0);
    battle.wait(regeneration - 0.5);
    EXPECT_FALSE(onScreen<UnitDragonGreen>());
    const auto second = awaitOnScreen<UnitDragonGreen>(battle, 1);

    lair->setHp(0);
    // The dragon must die within this call, as no frame is played before the check.
    proxy<TowersProxy>().removeTower(*lair);
    EXPECT_TRUE(second->isDead);
}

TEST(DragonTower, SendsItsDragonAtAnEnemyRightBelowIt) {
    for (const auto* id : {"UnitBrontosaurus", "UnitOgr", "UnitRam"}) {
        // Almost no horizontal distance is left, once on either side, which is the hard case for a
        // dragon that has to turn and fly towards its enemy.
        for (const double offset : {-5, 5}) {
            Battle battle({.towers = {{"b_0", {6, 9}}, {"b_1", {6, 5}}, {"b_1", {5, 5}}, {"b_6", {4, 5}}}});
            const auto dragon = awaitOnScreen<UnitDragonGreen>(battle);
            // The dragon is moved first because the enemy's place is worked out from its position.
            dragon->x = 200;
            const auto enemy = station(id, Battle::onStage(dragon->position()).x + offset);
            EXPECT_TRUE(battle.waitUntil([&] { return enemy->hp() < enemy->unitVO()->hp; }, 20)) << id << offset;
        }
    }
}

TEST(Dragon, BreathesOncePerAttackLoopTowardsItsTarget) {
    for (const Side side : {Constants::FROM_LEFT, Constants::FROM_RIGHT}) {
        Battle battle;
        fortifyTowers();
        const auto dragon = release("UnitDragonRed", side);
        const auto flame = awaitOnScreen<ShellDragonFire>(battle);
        battle.frames(3);
        // Positive when the flame lies on the side the dragon faces. Facing left, both factors are
        // negative.
        EXPECT_GT((flame->bounds().center().x - dragon->x) * dragon->scaleX, 0);

        constexpr int LOOPS = 10;
        // Forgets the breath that was awaited above, so that only the ten loops are counted.
        battle.host().sounds().clear();
        // A loop runs from prepareAtackFrame to the last frame. With 40 frames and a start at 10
        // it would take 29, so ten loops would take 290. A breath too many or too few in any loop
        // changes the total.
        battle.frames(LOOPS * (dragon->content->numFrames() - 1 - dragon->prepareAtackFrame));
        EXPECT_EQ(timesPlayed(battle, SoundIDS::SOUND_DRAGON_ATACK), LOOPS);
    }
}

TEST(Rider, SitsBehindTheRhinosMiddleAndShootsWithItsDamage) {
    for (const Side side : {Constants::FROM_LEFT, Constants::FROM_RIGHT}) {
        Battle battle;
        const auto rhino = release("UnitRhino", side);
        const auto arrow = awaitOnScreen<ShellUnitArrow>(battle);
        const auto rider = onScreen<SubUnitArcher>();

        // The offset is mirrored with the rhino: 45 to the left when it faces right, 45 to the
        // right when it faces left, and 45 up in both cases.
        EXPECT_EQ(rider->position(), (rhino->position() + Point{-45 * rhino->scaleX, -45}));
        EXPECT_EQ(rider->scaleX, rhino->scaleX);
        EXPECT_EQ(arrow->bornInElement, rider);
        // The rider fires, but the strength of the shot comes from its carrier.
        EXPECT_EQ(arrow->damage, rhino->damage);
        EXPECT_TRUE(rider->bounds().contains(arrow->position()));
    }
}

TEST(FrozenUnit, NoPartOfItMovesOrFightsEvenWithATarget) {
    for (const auto* id : {"UnitArcher", "UnitRhino", "UnitDragonRed", "UnitBarrel"}) {
        SCOPED_TRACE(id);
        Battle battle;
        const auto unit = release(id);
        battle.wait(3);
        unit->freeze(6);
        battle.frames();
        // Includes a rider along with its carrier, so both are checked for movement.
        const auto bodies = allOnScreen<IUnit>();
        const auto poses = [&] {
            std::vector<decltype(poseOf(*unit))> all;
            all.reserve(bodies.size());
            for (const auto& body : bodies)
                all.push_back(poseOf(*body));
            return all;
        };
        const auto frozen = poses();

        // Resuming from a pause must not set the clips of a frozen unit playing again.
        pauseFor(battle, 0.3);
        for (int i = 0; i < 60; ++i) {
            // As a hit from a tower does.
            for (const auto& body : bodies)
                body->target = towerOnField("TowerBase");
            battle.frames();
            ASSERT_EQ(poses(), frozen);
        }
        EXPECT_FALSE(isAnyTowerHurt());

        // Removes the targets forced on the bodies above, so that they thaw without one.
        for (const auto& body : bodies)
            body->target.reset();
        ASSERT_TRUE(battle.waitUntil([&] { return !unit->isFrozen(); }, 6));
        battle.frames(3);
        // Shows that the poses do change once the unit is free, so their sameness above was due to
        // the freeze.
        EXPECT_NE(poses(), frozen);
    }
}

class BossFight : public testing::TestWithParam<std::string> {};

// Ground bosses must find a target and turn back, flying ones must cross the whole field, and
// neither may deal or take damage. Afterwards the boss has to outlast its escort but not the last
// wave.
TEST_P(BossFight, NeitherDealsNorTakesDamageAndLeavesWithTheWaves) {
    Battle battle({.towers = {{"b_5", {6, 6}}, {"b_0", {5, 6}}},
                   .enemies = {{.id = GetParam(), .start = 2000}, {.id = "e_1_01", .start = 40'000}}});
    // Bosses only move while some ordinary enemy is about; this one stays out of reach.
    const auto escort = station("UnitGoblin", -400);
    const auto boss = awaitOnScreen<UnitBoss>(battle);
    // Kept because `from` changes when the boss turns.
    const Side entry = boss->from;

    ASSERT_TRUE(battle.waitUntil([&] { return std::abs(boss->x - 559) < 450; }, 20));
    if (boss->type == Constants::TYPE_GROUND) {
        ASSERT_TRUE(battle.waitUntil([&] { return boss->target != nullptr; }, 20));
        ASSERT_TRUE(battle.waitUntil([&] { return boss->from != entry; }, 30)) << "it turns back";
        const double turnedAt = boss->x;
        battle.wait(1);
        // A boss that came from the left must now move left, so x falls; for one from the right
        // both sides of the comparison are false.
        EXPECT_EQ(boss->x < turnedAt, entry == Constants::FROM_LEFT);
    } else {
        ASSERT_TRUE(battle.waitUntil([&] { return entry == Constants::FROM_LEFT ? boss->x > 1100 : boss->x < 0; }, 30));
    }
    EXPECT_FALSE(isAnyTowerHurt());
    EXPECT_EQ(boss->hp(), boss->unitVO()->hp);

    escort->setHp(0);
    // Time enough for the boss to notice that its escort is dead. It must stay, as the enemy due
    // at 40 seconds has not come yet.
    battle.frames(5);
    EXPECT_FALSE(boss->isDead) << "a wave is still to come";
    battle.awaitComponent("ComponentPopUpResult", 120);
    EXPECT_TRUE(boss->isDead);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, BossFight, testing::Values("e_6_01", "e_6_02", "e_6_03"),
                         [](const auto& row) { return std::string{GameIDs::getCorrectId(row.param)}; });

TEST(Summoner, ShakesTheFieldOnlyWhileNothingFlies) {
    for (const std::string escort : {"UnitGoblin", "UnitBomber"}) {
        Battle battle;
        station(escort, -400);
        const auto summoner = release("UnitBossSummoner");
        bool shook = false;
        // `rest` is read once, when the lambda is made, and serves as the resting height. `shook`
        // stays true once set, because the field returns to rest after a shake.
        battle.onFrame = [&, rest = Global::gameContainer()->y] {
            shook = shook || Global::gameContainer()->y != rest;
        };
        // Required with both escorts, or a summoner that never got this far would pass as one that
        // did not shake the field.
        ASSERT_TRUE(battle.waitUntil([&] { return summoner->state == Constants::STATE_CHANGE_POSITION; }, 60));
        EXPECT_EQ(shook, escort == "UnitGoblin");
    }
}

} // namespace
} // namespace game
