// How each kind of shell flies, and what it does at the floor.

#include "game/model/data/Global.h"
#include "game/view/Motion.h"
#include "game/view/shells/ShellBalistic.h"
#include "game/view/shells/ShellKinds.h"
#include "play/kinds/Field.h"

namespace game {
namespace {

// Creates the shell through the same notification for all kinds, with the class name serving as
// the id of its record. The new shell is taken from the end of the field's list, so nothing else
// may be fired in between. The cast gives null if that last shell is of another kind.
template <class Kind>
std::shared_ptr<Kind> fireAt(const std::shared_ptr<IViewElement>& target,
                             const std::shared_ptr<IViewElement>& shooter) {
    postNotification(CREATE_SHELL,
                     {.cl = viewClass<Kind>(),
                      .shVo = ShellsRepository::getInstance().getShellinfoById(shortClassName(typeid(Kind))),
                      .biElement = shooter,
                      .target = target,
                      .damage = 10,
                      .group = shooter->shellGroup});
    return std::dynamic_pointer_cast<Kind>(proxy<ShellsProxy>().arrSheelsOnField().snapshot().back());
}

TEST(Shell, HomesAtItsSpeedAndFliesOnWhenItsTargetIsLost) {
    Battle battle;
    const auto target = release("UnitBomber");
    const auto bullet = fireAt<ShellBullet>(target, towerOnField("TowerBase"));
    const auto stepTaken = [&] {
        const Point before = bullet->position();
        bullet->onTick(TICK);
        return bullet->position() - before;
    };

    // The offsets -300 and -400 make a distance of 500, so the direction is (-0.6, -0.8). At a
    // speed of 14 the step is (-8.4, -11.2).
    target->setPosition(bullet->position() + Point{-300, -400});
    const Point homing = stepTaken();
    EXPECT_NEAR(homing.x, -14 * 0.6, 1e-9);
    EXPECT_NEAR(homing.y, -14 * 0.8, 1e-9);

    // Without a target the bullet keeps its last course and is not used up by the loss.
    bullet->target.reset();
    EXPECT_NEAR(stepTaken().x, homing.x, 1e-9);
    EXPECT_FALSE(bullet->timeLeft);
    // This kind lands 25 above the floor. On that line it takes no further step and its time is
    // over.
    bullet->y = Global::getFloorY() - 25;
    EXPECT_EQ(stepTaken(), Point{});
    EXPECT_TRUE(bullet->isOnFloor && bullet->timeLeft);
}

// A shell created without a target has to go within two frames and must not play its explosion on
// the way out.
TEST(Shell, WithNothingToAimAtVanishesWithoutASound) {
    Battle battle;
    const auto fireBall = fireAt<ShellFireBall>(nullptr, towerOnField("TowerBase"));
    battle.frames(2);
    EXPECT_TRUE(fireBall->isDead);
    EXPECT_TRUE(proxy<ShellsProxy>().arrSheelsOnField().empty());
    EXPECT_EQ(timesPlayed(battle, SoundIDS::SOUND_EXP_FIREBALL), 0);
}

TEST(Arrow, ThatLosesItsTargetSticksInTheGroundForTheRestOfItsLife) {
    Battle battle;
    const auto target = station("UnitGoblin", 100);
    const auto arrow = fireAt<ShellTowerArrow>(target, towerOnField("TowerBase"));
    battle.frames(3);
    // Kills the target while the arrow is in the air, so that it can no longer hit and has to come
    // down.
    target->setHp(0);

    ASSERT_TRUE(battle.waitUntil([&] { return arrow->isOnFloor; }, 3));
    const Point landed = arrow->position();
    // Two seconds after landing the arrow still sticks there on frame 1, and four seconds later it
    // is gone.
    battle.wait(2);
    EXPECT_EQ(arrow->position(), landed);
    EXPECT_EQ(arrow->content->currentFrame(), 1);
    battle.wait(4);
    EXPECT_TRUE(arrow->isDead);
}

TEST(Arrow, IsPulledToItsTargetOnTopOfATossThatGravityWearsDown) {
    Battle battle;
    const auto shooter = release("UnitGoblin");
    // A dragon is the one target that arrows do not scatter over.
    const auto target = release("UnitDragonRed");
    shooter->setPosition({100, 100});
    target->setPosition({500, 100 + target->height()});
    const auto arrow = fireAt<ShellTowerArrow>(target, shooter);
    const double drift = std::cos(angleOf(target->position() - shooter->position()));
    // The pull depends on the distance of 400 between the two: the root of 400 * 0.44 = 176 is
    // about 13.27 pixels a tick.
    const double pull = std::sqrt(400 * 0.44);

    // The toss loses 0.44 a tick, from -6 to -5.56 to -5.12. A step moves the arrow by the toss
    // plus half that loss, so it rises by 5.78, then 5.34, then 4.90.
    for (const double toss : {-6.0, -5.56, -5.12}) {
        const Point before = arrow->position();
        // Keeps the target level with the arrow, so that the pull acts only sideways and the
        // change in y shows the toss alone.
        target->y = before.y;
        arrow->onTick(TICK);
        EXPECT_NEAR(arrow->x - before.x, pull + drift, 1e-9);
        EXPECT_NEAR(arrow->y - before.y, toss + 0.22, 1e-9);
        EXPECT_NEAR(arrow->rotation, angleOf(arrow->position() - before), 1e-9);
    }
}

TEST(Shell, ThatLandsBurstsOrLiesAsItsKindDoes) {
    Battle battle;
    const auto shooter = release("UnitCatapult");
    const auto base = towerOnField("TowerBase");
    // The floor line is measured from the floor, and a negative one lies above it. The fireball
    // sinks 25 below the floor, while the others stop 25 above.
    const struct {
        std::shared_ptr<Shell> shell;
        double floorLine;
        bool bursts;
        bool spinsOn;
    } landings[] = {
        {fireAt<ShellCannon>(base, shooter), -25, true, false},
        {fireAt<ShellFireBall>(base, shooter), 25, true, false},
        {fireAt<ShellBallista>(base, shooter), -25, false, false},
        {fireAt<ShellBomb>(base, shooter), -25, false, false},
        {fireAt<ShellBossCannon>(base, shooter), -25, true, false},
        {fireAt<ShellRock>(base, shooter), -25, true, true},
    };
    for (const auto& landing : landings) {
        Shell& shell = *landing.shell;
        SCOPED_TRACE(shell.id);
        // Half a pixel short of the line the shell must still be flying, which pins down where
        // landing begins.
        shell.y = Global::getFloorY() + landing.floorLine - 0.5;
        shell.onTick(TICK);
        EXPECT_FALSE(shell.isOnFloor);

        shell.y = Global::getFloorY() + landing.floorLine;
        const double rotation = shell.rotation;
        shell.onTick(TICK);
        EXPECT_TRUE(shell.isOnFloor);
        // A kind that bursts has its time ended by the landing, and one that lies stays for a
        // while.
        EXPECT_EQ(shell.timeLeft, landing.bursts);
        // Compares the rotation across the landing tick: the rock still turns in it, the others
        // stop dead.
        EXPECT_EQ(shell.rotation != rotation, landing.spinsOn);
    }
}

TEST(Flame, PointsAndDriftsTheWayItsDragonFacesAndOutlivesItsHit) {
    // Runs once to the right and once to the left. Multiplying by facing turns both into the same
    // check: a flame that moves from 50 to 48 while facing -1 gives +2.
    for (const double facing : {1, -1}) {
        Battle battle;
        const auto dragon = station("UnitDragonRed", 200);
        const auto prey = station("UnitGoblin", 200 + 150 * facing);
        dragon->scaleX = facing;
        const auto flame = fireAt<ShellDragonFireRed>(prey, dragon);
        EXPECT_NEAR(flame->rotation, facing * engine::PI / 4, 1e-9);

        flame->onTick(TICK);
        // The flame has lost its target and already made its hit, and still it drifts on until its
        // clip has run out.
        flame->target.reset();
        flame->setWasHit(true);
        const double before = flame->x;
        flame->onTick(TICK);
        EXPECT_GT((flame->x - before) * facing, 0);
        EXPECT_GT((flame->bounds().center().x - flame->x) * facing, 0);
        EXPECT_FALSE(flame->timeLeft);

        battle.frames(flame->content->numFrames() + 1);
        EXPECT_TRUE(flame->isDead);
    }
}

} // namespace
} // namespace game
