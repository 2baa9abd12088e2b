// What stands ready although no level brings it out.

#include "engine/display/Juggler.h"
#include "game/controller/managers/GameFieldManager.h"
#include "game/controller/managers/ResourcesManager.h"
#include "game/model/GameProxy.h"
#include "game/model/data/Global.h"
#include "game/view/debris/DroppingObject.h"
#include "game/view/explosions/Explosion.h"
#include "game/view/fullens/Fullen.h"
#include "game/view/messages/Message.h"
#include "game/view/particles/GameParticle.h"
#include "game/view/resourceTF/ResourceTF.h"
#include "game/view/resources/Resource.h"
#include "game/view/shells/ShellBalistic.h"
#include "game/view/shells/ShellKinds.h"
#include "game/view/towerMenu/TowerMenu.h"
#include "game/view/towerMenu/TowerMenuSlot.h"
#include "game/view/towers/TowerKinds.h"
#include "game/view/units/UnitBossOrkTank.h"
#include "play/kinds/Field.h"

namespace game {
namespace {

// The text field must be the first child of the element's container; with another type there the
// cast throws.
std::string textOf(const IViewElement& element) {
    return dynamic_cast<const TextField&>(*element.container->getChildAt(0)).text();
}

/// A tower of a kind that has no row in the data: the rifle tower's record with another shell.
template <class Kind>
struct SpareTower {
    // Works on a copy of the record, so the changes do not reach the repository that other towers
    // read. The tower is given the address of that copy, so this object has to stay where it is
    // while the tower is in use. The tower is set up and put on the stage before it joins the list
    // of towers.
    explicit SpareTower(const std::string& shellId, Point position = {344, 516})
        : record(*TowersRepository::getInstance().getTowerInfoById("TowerRifles")) {
        record.sheelId = shellId;
        record.shootEffectId.clear();
        tower->id = shortClassName(typeid(Kind));
        tower->setTowerVO(&record);
        tower->setPosition(position);
        proxy<GameProxy>().addObjectToContainer(*tower);
        tower->upgrade({.hp = 100});
        tower->isOnTile = true;
        proxy<TowersProxy>().addTowerToArray(*tower);
    }

    TowerVO record;
    std::shared_ptr<Kind> tower = std::make_shared<Kind>();
};

// A class is found by its full path or by a group and a name. The package counts: a unit's name
// under the towers finds nothing.
TEST(Imports, MakesEveryClassThatTheDataCanName) {
    EXPECT_EQ(Imports::find("view.units.UnitBossOrkTank"), viewClass<UnitBossOrkTank>());
    EXPECT_EQ(Imports::find(Imports::RESOURCES, "ResourceTree"), viewClass<ResourceTree>());
    EXPECT_FALSE(Imports::find("view.towers.UnitGoblin"));
    EXPECT_FALSE(Imports::find("view.components.SaveSlot"));
}

TEST(Message, SlidesInStaysThreeSecondsAndFades) {
    Battle battle;
    postNotification(CREATE_MESSAGE, "Hold the gate");
    const auto message = onScreen<Message>();
    EXPECT_EQ(textOf(*message), "Hold the gate");

    // By 2.9 seconds the message has long reached its place and is still opaque. At 4.3 seconds it
    // has faded and gone.
    battle.wait(2.9);
    EXPECT_EQ(message->position(), (Point{317, 150}));
    EXPECT_EQ(message->alpha, 1);
    battle.wait(1.4);
    EXPECT_TRUE(message->isDead);
}

TEST(MessageTimer, CountsInNinthsThenStaysAndFades) {
    Battle battle;
    // The digit after the colon is the fraction of a second times nine, rounded: 0.5 gives 4.5 and
    // so 5, 0.99 gives 8.91 and so 9, and 0.94 gives 8.46 and so 8.
    for (const auto& [seconds, shown] : {std::pair{3.5, "3 : 5"}, {2.99, "2 : 9"}, {2.94, "2 : 8"}, {0.0, "0 : 0"}}) {
        postNotification(CREATE_MESSAGE_TIMER, seconds);
        const auto timer = onScreen<MessageTimer>();
        EXPECT_EQ(textOf(*timer), std::string("Next wave \n") + shown);
        EXPECT_TRUE(Global::isTimerExists());

        // The timer still stands at zero 1.4 seconds after running out, and it is gone 1.5 seconds
        // after that.
        battle.wait(seconds + 1.4);
        EXPECT_EQ(textOf(*timer), "Next wave \n0 : 0");
        EXPECT_EQ(timer->alpha, 1);
        battle.wait(1.5);
        // The timer has to be gone before the next round, which looks up a timer on the stage and
        // would otherwise find two.
        ASSERT_TRUE(timer->isDead);
        EXPECT_FALSE(Global::isTimerExists());
    }
}

TEST(Crater, HoldsOneVariantAndFadesAfterItsTime) {
    Battle battle;
    // The record is handed over by address, so it is kept here until the crater has gone.
    FullenVO record;
    record.id = "FunnelBG2";
    record.cd = 2;
    postNotification(CREATE_FULLEN, {.cl = viewClass<FunnelBG2>(), .fVo = &record, .creationPoint = {300, 600}});
    const auto crater = onScreen<Fullen>();
    ASSERT_TRUE(crater);
    const auto pose = poseOf(*crater);

    // Just before its two seconds are over the crater looks as it did at first, so its clip is not
    // playing. At 2.6 seconds it has faded away.
    battle.wait(1.9);
    EXPECT_EQ(poseOf(*crater), pose);
    EXPECT_EQ(crater->alpha, 1);
    battle.wait(0.7);
    EXPECT_TRUE(crater->isDead);
}

TEST(Resource, FallsToTheGroundAndIsCreditedWhenCollected) {
    Battle battle;
    const int goldBefore = ResourcesManager::getInstance().getCurrentGold();
    ResourceVO record;
    record.id = "ResourceGold";
    record.power = 25;
    record.range = 500;
    postNotification(CREATE_RESOURCES,
                     {.cl = viewClass<ResourceGold>(), .resVo = &record, .p = {500, 300}, .value = 12.7});
    const auto coin = onScreen<Resource>();
    ASSERT_TRUE(coin);

    battle.wait(3);
    const Rect rest = coin->getBounds(nullptr);
    EXPECT_NEAR(rest.center().y, 565, 20);
    // Another second without movement shows that the coin has come to rest and is not merely
    // passing the ground.
    battle.wait(1);
    EXPECT_EQ(coin->getBounds(nullptr), rest);

    postNotification(MOVE_RESOURCE_TO_PANEL, coin);
    battle.wait(0.6);
    EXPECT_TRUE(coin->isDead);
    EXPECT_EQ(ResourcesManager::getInstance().getCurrentGold(), goldBefore + 12);
}

TEST(ResourceText, RisesAndFades) {
    Battle battle;
    postNotification(CREATE_RESOURCE_TF, {.p = Point{400, 400}, .count = 15});
    const auto text = onScreen<ResourceTF>();
    ASSERT_TRUE(text);
    EXPECT_EQ(textOf(*text), "+15 $");

    battle.wait(1.3);
    EXPECT_TRUE(text->isDead);
    // y grows downwards, so this difference is how far the text has risen.
    EXPECT_THAT(400 - text->y, testing::AllOf(testing::Ge(45), testing::Lt(70)));
}

class OpenTowerMenu : public testing::Test {
protected:
    std::shared_ptr<TowerMenu> open(const std::shared_ptr<ITower>& tower) {
        postNotification(CREATE_TOWER_MENU, {.st = tower});
        // Lets the menu finish opening, so that a touch finds its slots in their final place.
        battle.wait(0.3);
        return onScreen<TowerMenu>();
    }

    void touch(const TowerMenuSlot& slot) { battle.tap(slot.getBounds(nullptr).center()); }

    Battle battle{{.towers = {{"b_0", {6, 7}}, {"b_1", {6, 3}}}}};
};

TEST_F(OpenTowerMenu, StrengthensAndSellsItsTower) {
    const auto wall = towerOnField("TowerWall");
    const auto menu = open(wall);
    ASSERT_TRUE(menu);

    touch(*menu->slotUpgrade);
    // The wall was at full health, so strengthening lifts it beyond its maximum instead of healing
    // it.
    EXPECT_EQ(wall->hp(), wall->maxHealth + 25);

    touch(*menu->slotSell);
    EXPECT_TRUE(wall->isDead);
    EXPECT_TRUE(wall->removedBySell);
    // Selling removes the tower at once, but the menu stays for the moment it needs to shrink.
    EXPECT_FALSE(menu->isDead) << "it shrinks first";
    battle.wait(0.3);
    EXPECT_TRUE(menu->isDead);
}

TEST_F(OpenTowerMenu, OffersNothingForTheBaseTower) {
    const auto base = towerOnField("TowerBase");
    const auto menu = open(base);
    ASSERT_TRUE(menu);
    for (const auto& slot : {menu->slotUpgrade, menu->slotSell}) {
        EXPECT_TRUE(slot->disabled());
        // Touches the slots although they are disabled; the base must come out neither stronger
        // nor sold.
        touch(*slot);
    }
    EXPECT_EQ(base->hp(), base->maxHealth);

    // With true the menu goes at once, without the shrinking that false allows for.
    postNotification(REMOVE_TOWER_MENU, true);
    EXPECT_TRUE(menu->isDead);
}

TEST_F(OpenTowerMenu, ClosesEvenWhileItIsStillOpening) {
    postNotification(CREATE_TOWER_MENU, {.st = towerOnField("TowerWall")});
    // One frame is enough to begin the opening but not to end it, so the closing has to take over
    // from it.
    battle.frames();
    postNotification(REMOVE_TOWER_MENU, false);
    battle.wait(0.3);
    EXPECT_FALSE(onScreen<TowerMenu>());
}

TEST(MineTower, LaysMinesToEitherSideAndReplacesOneThatBlew) {
    Battle battle({.towers = {{"b_0", {6, 9}}}});
    SpareTower<TowerMines> spare("ShellMine", {516, 516});
    // Sets how many mines may lie on the field at the same time.
    spare.tower->value = 2;
    // Asks for a shot on every frame, so it is the tower's own rules and not the rate of calling
    // that limit the mines.
    battle.onFrame = [&] {
        spare.tower->onTick(TICK);
        spare.tower->shoot();
    };
    // What it cannot throw while it is carried must not use up its limit.
    spare.tower->isOnTile = false;
    battle.wait(1);
    spare.tower->isOnTile = true;
    // Time enough for far more than two mines if the limit did not hold.
    battle.wait(10);

    const auto mines = allOnScreen<ShellMine>();
    ASSERT_EQ(mines.size(), 2U);
    // The mines lie at least 100 away from the tower on either side, at x up to 420 and from 698
    // on.
    EXPECT_LE(mines[0]->x, 520 - 100);
    EXPECT_GE(mines[1]->x, 598 + 100);
    EXPECT_EQ(mines[0]->y, Global::getFloorY() - 20);

    const auto victim = release("UnitRam");
    awaitOnScreen<ExplosionMine>(battle);
    EXPECT_LT(victim->hp(), victim->unitVO()->hp);
    EXPECT_TRUE(mines[0]->isDead);
    // The mine that blew is dead, yet two are found again, so the tower has laid a new one in its
    // place.
    EXPECT_EQ(allOnScreen<ShellMine>().size(), 2U);
}

TEST(RayTower, KeepsItsBeamOnAMovingTargetWithoutHarmingIt) {
    Battle battle;
    SpareTower<TowerRay> spare("ShellRay");
    const auto target = station("UnitRam", 150);
    spare.tower->setTarget(target);
    spare.tower->shoot();
    const auto beam = onScreen<ShellRay>();
    ASSERT_TRUE(beam);

    // The target jumps right, back to the left and right again, and the beam has two frames to
    // follow. Its bounds are taken in the coordinates of the target's parent, so that they can be
    // compared with the target's x.
    for (const double targetX : {190.0, 60.0, 213.0}) {
        target->x = targetX;
        battle.frames(2);
        EXPECT_NEAR(beam->getBounds(target->parent()).x, targetX, 5);
    }
    // The explosion marks the end of the beam. The target's health is compared with its record
    // only after that, so it covers the explosion as well.
    awaitOnScreen<ExplosionRay>(battle, 6);
    battle.frames(3);
    EXPECT_TRUE(beam->isDead);
    EXPECT_EQ(target->hp(), target->unitVO()->hp);
}

TEST(AirPlatform, SpinsItsRocksAndLeavesNothingBehindWhenDestroyed) {
    Battle battle({.background = 3});
    for (const std::string id : {"AirPlatformSingle", "AirPlatformLeft", "AirPlatformRight", "AirPlatformMiddle"}) {
        const auto platform = std::dynamic_pointer_cast<AirPlatform>(Imports::find(Imports::TOWERS, id).make());
        platform->id = id;
        platform->setTowerVO(TowersRepository::getInstance().getTowerInfoById(id));
        proxy<GameProxy>().addObjectToContainer(*platform);
        // Holding the clip makes it possible to ask about it after its platform has been
        // destroyed.
        const auto rocks = platform->rocksMC;
        const int frame = rocks->currentFrame();
        battle.frames();
        EXPECT_NE(rocks->currentFrame(), frame);
        EXPECT_TRUE(platform->isAirPlatform);

        platform->destroy();
        EXPECT_TRUE(platform->isDead);
        EXPECT_FALSE(onScreen<AirPlatform>());
        EXPECT_FALSE(onScreen<Explosion>());
        // A clip left in the juggler would go on being advanced and kept alive after its platform
        // is gone.
        EXPECT_FALSE(engine::juggler().contains(*rocks));
    }
}

// Borrows the knight's record and gives it two guns. The damages 7 and 1000 lie so far apart that
// a total loss shows how much each gun did.
UnitVO tankRecord() {
    UnitVO record = *UnitsRepository::getInstance().getUnitInfoById("UnitBossKnight");
    record.sheelId = "ShellBossCannon";
    record.sheelAdditionallyId = "ShellRocket";
    record.damage = 7;
    record.damageAdditionally = 1000;
    return record;
}

TEST(Tank, FiresItsCannonAndRocketsAndThenTurnsBack) {
    Battle battle;
    fortifyTowers();
    const UnitVO record = tankRecord();
    station("UnitGoblin", -400);
    const auto tank = release("UnitBossOrkTank", Constants::FROM_LEFT, &record);
    const auto base = towerOnField("TowerBase");

    EXPECT_EQ(awaitOnScreen<ShellBossCannon>(battle)->damage, 7);
    const auto rocket = awaitOnScreen<ShellRocket>(battle, 1);
    // The rocket refers to its particle only weakly, so this checks that the particle is still
    // alive while the rocket flies.
    EXPECT_FALSE(rocket->gameParticle.expired());
    battle.wait(0.5);
    EXPECT_LT(rocket->y, tank->y - 100) << "it climbs first";

    ASSERT_TRUE(battle.waitUntil([&] { return tank->state == Constants::STATE_CHANGE_POSITION; }, 12));
    battle.wait(8);
    // A loss of 2014 splits into 2 rockets and a rest of 14, which is two cannon balls. This holds
    // as long as the balls together stay under 1000, that is up to 142 hits.
    const int lost = toInt(base->maxHealth - base->hp());
    EXPECT_GE(lost / 1000, 1) << "rockets";
    EXPECT_GE(lost % 1000, 7) << "cannon balls";
    // By now the tank has turned back and eight seconds have passed, so no shell or particle may
    // be left over.
    EXPECT_TRUE(proxy<ShellsProxy>().arrSheelsOnField().empty());
    EXPECT_TRUE(proxy<ParticleProxy>().arrParticlesOnField().empty());
}

TEST(TearDown, TakesEveryPartOffTheClockAndEndsItsTweens) {
    Battle battle;
    const UnitVO record = tankRecord();
    std::vector<std::shared_ptr<IViewElement>> owners{release("UnitBossOrkTank", Constants::FROM_LEFT, &record)};
    for (const auto* id : {"UnitDragonRed", "UnitBossDragon", "UnitArcher"})
        owners.push_back(release(id));
    const auto base = towerOnField("TowerBase");
    owners.push_back(base);
    for (const auto* id : {"ShellRocket", "ShellMine"}) {
        postNotification(CREATE_SHELL, {.cl = Imports::find(Imports::SHELLS, id),
                                        .shVo = ShellsRepository::getInstance().getShellinfoById(id),
                                        .biElement = owners.front(),
                                        .target = base,
                                        .damage = 0});
        owners.push_back(proxy<ShellsProxy>().arrSheelsOnField().snapshot().back());
    }
    // Gives the clips and tweens of the new objects time to start.
    battle.frames(2);

    // Holding the parts shows that they are let go, not merely freed.
    std::vector<std::shared_ptr<DisplayObject>> parts(owners.begin(), owners.end());
    // Adds the direct children of each owner's container, since most of what moves is a part and
    // not the owner itself.
    for (const auto& owner : owners)
        parts.insert(parts.end(), owner->container->children().begin(), owner->container->children().end());
    // Counts the parts that are still driven by the juggler or by a tween; a part driven by both
    // counts once.
    const auto running = [&] {
        return std::count_if(parts.begin(), parts.end(), [](const auto& part) {
            return engine::juggler().contains(*part) || Tweener::isTweening(*part);
        });
    };
    // A cannon, a head and wings, four parts of the great dragon, two fires, the king, and two shells.
    ASSERT_EQ(running(), 12);

    // Removes everything through the notifications, after which none of the parts held here may
    // still be running.
    for (const auto* removal : {&REMOVE_ALL_UNITS, &REMOVE_ALL_TOWERS, &REMOVE_ALL_SHELLS})
        postNotification(*removal);
    EXPECT_EQ(running(), 0);
}

} // namespace
} // namespace game
