// The rules that single objects keep for themselves, tick by tick.

#include "engine/display/Quad.h"
#include "game/controller/managers/ResourcesManager.h"
#include "game/controller/managers/ScreensManager.h"
#include "game/model/GameProxy.h"
#include "game/model/data/Global.h"
#include "game/view/Requests.h"
#include "game/view/afterHitEffect/AfterHitEffect.h"
#include "game/view/debris/Debris.h"
#include "game/view/debris/DroppingObject.h"
#include "game/view/explosions/Explosion.h"
#include "game/view/healthBars/HealthBar.h"
#include "game/view/roofTower/RoofTower.h"
#include "game/view/towers/TowerKinds.h"
#include "play/kinds/Field.h"

#include <set>

namespace game {
namespace {

using testing::ElementsAre;
using testing::ThrowsMessage;

// An element off the stage has no content even when it asks for it; joining a parent that is on
// the stage builds it. Taking the element off and putting it back must keep the same clip rather
// than build a second.
TEST(ViewElement, BuildsItsContentOnceOnReachingTheStageAndStepsItByTicks) {
    Battle battle;
    const auto offStage = std::make_shared<Sprite>();
    const auto element = offStage->addNew<ViewElement>();
    element->id = "BarUnit";
    element->needContent = true;
    EXPECT_FALSE(element->content);

    Global::gameContainer()->addChild(offStage);
    const auto clip = element->content;
    ASSERT_TRUE(clip);
    element->removeFromParent();
    offStage->addChild(element);
    EXPECT_EQ(element->content, clip);

    std::vector<int> shown;
    // The clip wraps after frame 2, so four playing ticks show 1, 2, 0, 1. The fifth tick has play
    // switched off and holds 1, and the sixth goes on to 2.
    for (const bool plays : {true, true, true, true, false, true}) {
        element->playContent = plays;
        element->onTick(1);
        shown.push_back(clip->currentFrame());
    }
    EXPECT_THAT(shown, ElementsAre(1, 2, 0, 1, 1, 2));
}

TEST(GameViewObject, ClicksOnlyInTouchModeAndMustBeGivenItsOwnCreateAndDestroy) {
    // Leaves create and destroy as the base class has them, which is what makes the two calls at
    // the end throw.
    struct Clickable : GameViewObject {
        void onClickBegan() override { heard += "began "; }
        void onClickEnded() override { heard += "ended "; }

        std::string heard;
    };
    Battle battle;
    const auto object = Global::gameContainer()->addNew<Clickable>();
    object->container = object->addNew<Sprite>();
    // Gives the object an area that the touches at (50, 150) and (150, 150) can land on.
    object->container->addNew<Quad>(200, 200);

    object->setTouchMode(true);
    battle.drag({50, 150}, {150, 150});
    object->setTouchMode(false);
    // With touch mode off this tap must add nothing, so the text heard still holds the single pair
    // from the drag.
    battle.tap({50, 150});
    EXPECT_EQ(object->heard, "began ended ");

    EXPECT_THAT([&] { object->create(); }, ThrowsMessage<std::logic_error>("must override method 'create'"));
    EXPECT_THAT([&] { object->destroy(); }, ThrowsMessage<std::logic_error>("must override method 'destroy'"));
}

TEST(HealthBar, ShrinksAndChangesColourAtItsThresholds) {
    Battle battle;
    const auto bar = Global::gameContainer()->addNew<HealthBarTower>();
    bar->health = 200;
    const struct {
        double value;
        double scale;
        int frame;
    } steps[] = {{260, 1, 0}, {150, 0.75, 0}, {149, 0.745, 1}, {150, 0.75, 1}, {90, 0.45, 1}, {89, 0.445, 2}};
    for (const auto& step : steps) {
        bar->update(step.value);
        EXPECT_EQ(bar->bar->scaleX, step.scale) << step.value;
        EXPECT_EQ(bar->bar->currentFrame(), step.frame) << step.value;
    }
    bar->update(0);
    EXPECT_TRUE(bar->isDead);
}

// Ticks of 0.3 against a startTime of 1 need four ticks between shots, since three make only 0.9.
// The first shot falls on tick 0 and the next on tick 4. Tick 8 would be due, but the tower is off
// its tile then, so the shot comes on tick 9. The 0.2 left over at tick 4 is not carried on, or
// tick 7 would already fire.
TEST(Tower, FiresAtOnceAndThenAtItsRateInWholeTicks) {
    Battle battle({.towers = {{"b_0", {6, 6}}, {"b_3", {5, 6}}}});
    const auto tower = towerOnField("TowerRifles");
    tower->startTime = 1;
    tower->setTarget(release("UnitRam"));

    std::vector<int> shots;
    for (int tick = 0; tick <= 12; ++tick) {
        tower->isOnTile = tick != 8;
        tower->onTick(0.3);
        // Growing the vector to the number of shells stamps a new shell with the current tick and
        // leaves older entries alone. This works because the battle itself does not advance here,
        // so no shell leaves the field.
        shots.resize(proxy<ShellsProxy>().arrSheelsOnField().size(), tick);
    }
    EXPECT_THAT(shots, ElementsAre(0, 4, 9));
}

TEST(Tower, BurnsAsItIsHurtAndCollapsesOnlyOnceAndOnlyWithNoHealthLeft) {
    Battle battle({.towers = {{"b_0", {6, 6}}, {"b_1", {5, 6}}, {"b_3", {6, 4}}}});
    const auto wall = towerOnField("TowerWall");
    // Sets the health to a share of the maximum and counts the visible parts that are neither the
    // tower's picture nor its bar, which leaves the fires.
    const auto fires = [&](double share) {
        wall->setHp(wall->maxHealth * share);
        const auto& parts = wall->container->children();
        return std::count_if(parts.begin(), parts.end(), [&](const auto& part) {
            return part->visible && part != wall->content && part != wall->healthBar();
        });
    };
    // The braces evaluate the calls from left to right, so the wall is hurt step by step and then
    // healed. A fire appears below 0.75 and another below 0.5, not at those shares, and full
    // health puts both out.
    EXPECT_THAT((std::vector{fires(0.75), fires(0.74), fires(0.5), fires(0.49), fires(1)}), ElementsAre(0, 1, 1, 2, 0));

    // This tower still has its health, so destroying it must not set off an explosion.
    towerOnField("TowerRifles")->destroy();
    EXPECT_FALSE(onScreen<Explosion>());

    wall->setHp(-3);
    wall->destroy();
    // The repeated call must not add a second explosion to the one counted below.
    wall->destroy();
    ASSERT_EQ(allOnScreen<ExplosionDieTower>().size(), 1U);
    EXPECT_EQ(onScreen<DebrisTowerGrey>()->position(), (wall->position() + Point{43, 21.5}));
}

TEST(Roof, WearsTheLookOfItsTowerAndSitsOnIt) {
    Battle battle({.towers = {{"b_0", {6, 6}}, {"b_4", {5, 6}}}});
    const auto roofs = allOnScreen<RoofTower>();
    // Two towers stand on the field but only one roof exists, and the checks below tie it to the
    // cannon.
    ASSERT_EQ(roofs.size(), 1U);
    const auto cannon = towerOnField("TowerCannon");
    EXPECT_EQ(roofs[0]->content->currentFrame(), 4);
    EXPECT_EQ(roofs[0]->x, cannon->x - 3);
    // y grows downwards, so the lower edge of the roof overlaps the top of the tower by 2 pixels.
    EXPECT_EQ(roofs[0]->bounds().bottom(), cannon->y + 2);
}

TEST(King, FlinchesAndCheersAndComesBackToRestEvenAcrossAPause) {
    Battle battle;
    const auto base = onScreen<TowerBase>();
    std::set<int> shown;
    // Collects the frames as a sorted set, so its first and last entries give the range that was
    // played.
    battle.onFrame = [&] { shown.insert(base->king->currentFrame()); };

    base->setHp(base->hp() - 1);
    // Falls in the middle of the flinch, which has to play out and return to frame 0 afterwards.
    pauseFor(battle, 1);
    battle.wait(1);
    EXPECT_LE(*shown.rbegin(), 16);
    EXPECT_EQ(base->king->currentFrame(), 0);

    shown.clear();
    base->setHp(base->hp() + 1);
    battle.frames();
    // This loss comes one frame into the cheer. A flinch would put frames of 16 or lower into the
    // set.
    base->setHp(base->hp() - 1);
    battle.wait(2);
    // Frame 0 is the rest pose and would otherwise be the smallest entry, hiding where the cheer
    // begins.
    shown.erase(0);
    EXPECT_GE(*shown.begin(), 39) << "a hit does not cut the cheer short";
    EXPECT_EQ(base->king->currentFrame(), 0);
}

// The attack frames of a unit are counted from 1 and the clip's frames from 0, hence the small
// offsets. With prepareAtackFrame 20, atackFrame 30 and 41 frames, a loop takes 41 - 1 - 20 = 20
// ticks and the first blow falls on tick 30 - 1 - 20 = 9. The next blows follow on ticks 29 and
// 49, within the 60 ticks played.
TEST(Unit, StrikesOncePerAttackLoopOnItsAttackFrame) {
    Battle battle;
    const auto base = towerOnField("TowerBase");
    const auto goblin = release("UnitGoblin");
    const int loop = goblin->content->numFrames() - 1 - goblin->prepareAtackFrame;
    // Without a target the unit must stay in the frames before its attack, however long it goes
    // on.
    for (int i = 0; i < 60; ++i) {
        goblin->onTick(TICK);
        ASSERT_LT(goblin->content->currentFrame(), goblin->prepareAtackFrame - 1) << "it walks";
    }

    goblin->target = base;
    std::vector<int> blows;
    for (int tick = 0; tick < 3 * loop; ++tick) {
        const double before = base->hp();
        goblin->onTick(TICK);
        if (base->hp() == before) continue;
        blows.push_back(tick);
        EXPECT_EQ(goblin->content->currentFrame(), goblin->atackFrame - 2);
        EXPECT_DOUBLE_EQ(base->hp(), before - goblin->damage);
    }
    const int first = goblin->atackFrame - 1 - goblin->prepareAtackFrame;
    EXPECT_THAT(blows, ElementsAre(first, first + loop, first + 2 * loop));
}

// The loss at the start shows the bar until second 2. The fire set at 0.5 is refused because the
// first still burns, so it takes no health and does not prolong the bar. At 1.7 seconds the bar is
// still there and at 2.1 it is gone. By then the first fire is out, and a new one takes another
// 10.
TEST(Unit, ShowsItsBarForTwoSecondsAfterALossAndBurnsOnlyOnceAtATime) {
    Battle battle;
    const auto ram = station("UnitRam", 100);
    const double full = ram->hp();
    battle.frames(2);
    EXPECT_FALSE(ram->healthBar()->visible);

    ram->setFire(10, 1);
    battle.wait(0.5);
    ram->setFire(10, 1);
    EXPECT_EQ(ram->hp(), full - 10);
    battle.wait(1.2);
    EXPECT_TRUE(ram->healthBar()->visible);
    battle.wait(0.4);
    EXPECT_FALSE(ram->healthBar()->visible);
    ram->setFire(10, 1);
    EXPECT_EQ(ram->hp(), full - 20);
}

TEST(Unit, StandsStillWithItsTimersWhileItIsHeld) {
    Battle battle;
    const auto goblin = release("UnitGoblin");
    goblin->setFire(1, 1);
    goblin->isCantMove = true;
    const auto pose = poseOf(*goblin);
    // Five ticks of a whole second would outlast both the fire and the two seconds of the bar if
    // their timers ran.
    for (int i = 0; i < 5; ++i)
        goblin->onTick(1);
    EXPECT_EQ(poseOf(*goblin), pose);
    EXPECT_TRUE(goblin->isFired && goblin->isShowBars());
}

TEST(Unit, LeavesWhatItsWayOfDyingAllows) {
    const struct {
        bool isCrushed;
        bool isClearedAway;
        bool leavesDebris;
        bool leavesTheRest;
    } deaths[] = {{false, false, true, true}, {true, false, false, true}, {false, true, false, false}};
    for (const auto& death : deaths) {
        // A fresh battle for each row keeps the remains and sounds of one death out of the next
        // check.
        Battle battle;
        const int goldBefore = ResourcesManager::getInstance().getCurrentGold();
        const auto goblin = station("UnitGoblin", 200);
        goblin->isKilledByTower = death.isCrushed;
        goblin->isOutOfStage = death.isClearedAway;
        proxy<UnitsProxy>().removeUnitFromStage(*goblin);
        battle.frames();

        EXPECT_EQ(onScreen<Debris>() != nullptr, death.leavesDebris);
        EXPECT_EQ(onScreen<Explosion>() != nullptr, death.leavesTheRest);
        EXPECT_EQ(ResourcesManager::getInstance().getCurrentGold() > goldBefore, death.leavesTheRest);
        EXPECT_EQ(timesPlayed(battle, SoundIDS::SOUND_DIE_SMALL_GOBLIN) == 1, death.leavesTheRest);
    }
}

TEST(Dragon, LetsAWalkerGoAfterAMomentAFighterAtOnceAndATowerNever) {
    Battle battle;
    const auto dragon = release("UnitDragonGreen");
    const auto prey = release("UnitGoblin");
    // Counts the ticks until the dragon drops the target after it stops shooting. Zero means that
    // stopShoot dropped it itself, and reaching 99 stands for never.
    const auto ticksToLetGoOf = [&](const std::shared_ptr<IViewElement>& target) {
        dragon->target = target;
        dragon->state = Constants::STATE_PREPERE_ATACK;
        dragon->stopShoot();
        int ticks = 0;
        for (; dragon->target && ticks < 99; ++ticks)
            dragon->onTick(0.04);
        return ticks;
    };

    prey->state = Constants::STATE_WALK;
    // Four ticks of 0.04 make a pause of 0.16 seconds.
    EXPECT_EQ(ticksToLetGoOf(prey), 4);
    prey->state = Constants::STATE_ATACK;
    EXPECT_EQ(ticksToLetGoOf(prey), 0);
    EXPECT_EQ(ticksToLetGoOf(towerOnField("TowerBase")), 99);
}

TEST(Dragon, KeepsClearOfTheFloor) {
    Battle battle;
    const auto dragon = release("UnitDragonRed");
    // Starts 79 above the floor, inside the limit. Two limited ticks bring the dragon up to 81,
    // where the third finds it clear again.
    dragon->y = Global::getFloorY() - 79;
    std::vector<bool> limited;
    for (int i = 0; i < 3; ++i) {
        dragon->onTick(TICK);
        limited.push_back(dragon->isYLimit);
    }
    EXPECT_THAT(limited, ElementsAre(true, true, false));
    EXPECT_EQ(dragon->y, Global::getFloorY() - 81);
}

TEST(Explosion, WeakensByAShareOfItsFirstDamage) {
    Battle battle;
    const auto blast = std::make_shared<ExplosionMagic>();
    blast->damage = 100;
    std::vector<double> left;
    for (int i = 0; i < 5; ++i) {
        blast->updateDamage();
        left.push_back(blast->damage);
    }
    // Each call takes 30, which is 30 percent of the first damage; a share of what is left would
    // give 70 and then 49. The damage passes below zero once, at -20, and the call after that sets
    // it to 0.
    EXPECT_THAT(left, ElementsAre(70, 40, 10, -20, 0));
}

TEST(Debris, ThrowsFromOneToAllOfItsPiecesAndGoesWhenTheyHaveFallen) {
    Battle battle;
    std::set<std::size_t> counts;
    // The number of pieces varies from burst to burst, so it takes many bursts for both the
    // smallest and the largest number to turn up.
    for (int i = 0; i < 100; ++i)
        requestDebris("DebrisTowerGrey", {500, 400});
    for (const auto& burst : allOnScreen<Debris>())
        counts.insert(burst->container->children().size());
    EXPECT_EQ(*counts.begin(), 1U);
    EXPECT_EQ(*counts.rbegin(), ScreensManager::getInstance().getGameElementFrames("DebrisTowerGrey").size());

    battle.wait(3);
    EXPECT_FALSE(onScreen<Debris>());
}

TEST(Effect, IsRemovedOnTheTickThatWouldShowItsLastFrame) {
    Battle battle;
    postNotification(CREATE_AFTER_HIT_EFFECT,
                     {.cl = viewClass<AfterHitEffectFire>(),
                      .ahVo = AfterHitEffectsRepository::getInstance().getAfterHitEffectInfo("AfterHitEffectFire"),
                      .creationPoint = {300, 300}});
    const auto effect = onScreen<AfterHitEffect>();
    // The effect is centred a quarter of its height above the given point: one 80 high has its
    // centre at y = 280.
    EXPECT_EQ(effect->bounds().center(), (Point{300, 300 - effect->height() / 4}));

    const int frames = effect->content->numFrames();
    // With 10 frames, ticks 1 to 8 show frames 1 to 8, and tick 9 removes the effect instead of
    // showing frame 9.
    for (int tick = 1; tick < frames - 1; ++tick) {
        battle.frames();
        ASSERT_FALSE(effect->isDead);
        ASSERT_EQ(effect->content->currentFrame(), tick);
    }
    battle.frames();
    EXPECT_TRUE(effect->isDead);
}

TEST(DroppingObject, ClimbsLongerTheHarderItIsThrown) {
    Battle battle;
    for (const auto& [power, climb] : {std::pair{44, 12}, {46, 14}, {52, 19}}) {
        const auto picture = std::make_shared<Sprite>();
        const auto piece = std::make_shared<DroppingObject>(picture, power, 0, 150);
        // Starts at -1 because the throw that ends the climb is counted as well. Twelve rising
        // throws and one that no longer rises make 13 rounds, and so 12 steps.
        int steps = -1;
        for (double before = 1; picture->y < before; ++steps) {
            before = picture->y;
            piece->throwBone();
        }
        EXPECT_EQ(steps, climb);
    }
}

} // namespace
} // namespace game
