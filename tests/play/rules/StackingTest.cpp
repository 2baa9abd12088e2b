/*
 * Builds, breaks and rearranges stacks of towers by finger gestures and checks where the towers
 * end up. A test sets up a column, usually keeps the old stack from stackIn() for comparison,
 * makes its gesture, and calls settle() before it reads the result, since drops, falls and flights
 * back take many frames. Towers are compared by pointer, so a stack counts as unchanged only if
 * the same objects stand in the same order. Siege checks the tiles after every frame meanwhile.
 */
#include "engine/text/TextField.h"
#include "game/view/components/TowerSlot.h"
#include "game/view/explosions/Explosion.h"
#include "game/view/healthBars/IHealthBar.h"
#include "play/rules/Siege.h"

#include <random>

namespace game {
namespace {

// Fills a column from row 6 to row 1. The field takes eight towers besides the base, so with six
// standing a refusal comes from the place and not from the count.
const std::vector<std::string> SIX_STOREYS = {WALL, WALL, RIFLES, WALL, ARCHERY, WALL};

// Gives the count printed on the slot as text. The cast to a reference throws if the object found
// under that name is not a TowerSlot.
std::string leftInSlot(const std::string& tower) {
    return dynamic_cast<TowerSlot&>(*Battle::find("TowerSlot_" + tower)).tf().text();
}

TEST(Stacking, TowerDroppedHighFallsToTheGroundAndThudsOnce) {
    Siege siege;
    const int before = std::stoi(leftInSlot("TowerWall"));
    siege.dropTower("TowerWall", {2, 4});
    const auto dust = awaitOnScreen<ExplosionDropTower>(siege, 2);
    // The tower was let go at row 2, and stackIn() starts at row 6, so it is counted only once it
    // rests on the ground.
    EXPECT_EQ(stackIn(4).size(), 1U) << "the dust rose before it had landed";
    siege.settle();

    EXPECT_EQ(timesPlayed(siege, SoundIDS::SOUND_TAKE_TOWER), 1);
    EXPECT_EQ(timesPlayed(siege, SoundIDS::SOUND_PUT_TOWER_ON_TOWER), 1);
    EXPECT_EQ(std::stoi(leftInSlot("TowerWall")), before - 1);
    EXPECT_EQ(siege.state().texts.at("tfTowers"), "1/8");
}

TEST(Stacking, DropIntoAStackPushesUpWhatIsThere) {
    Siege siege(withStack(4, {WALL, RIFLES, ARCHERY}));
    const auto old = stackIn(4);
    siege.dropTower("TowerCannon", {5, 4});
    siege.settle();
    // The cannon takes row 5, where the rifles stood; the rifles move up to row 4 and the archery
    // to row 3.
    EXPECT_THAT(stackIn(4), ElementsAre(old[0], towerOnField("TowerCannon"), old[1], old[2]));
}

TEST(Stacking, RefusedTowerFliesBackAndCostsNothing) {
    Siege siege(withStack(4, SIX_STOREYS));
    const auto old = stackIn(4);
    const std::string left = leftInSlot("TowerCannon");
    // In turn: the base's own tile, a tile in the full column, the space above that column, above
    // an empty one, below the ground, and a column to either side of the field.
    const Cell refused[] = {{6, 6}, {3, 4}, {0, 4}, {0, 7}, {7, 7}, {6, 2}, {6, 10}};
    for (const Cell cell : refused) {
        SCOPED_TRACE(testing::Message() << cell.row << "_" << cell.col);
        siege.dropTower("TowerCannon", cell);
        // Dust would mean that the tower had landed, so this waits a whole second to see that none
        // rises.
        EXPECT_FALSE(siege.waitUntil([] { return onScreen<IExplosion>() != nullptr; }, 1));
        siege.settle();
        EXPECT_EQ(towerOnField("TowerCannon"), nullptr);
        EXPECT_EQ(stackIn(4), old);
        EXPECT_EQ(leftInSlot("TowerCannon"), left);
    }
}

TEST(Stacking, LiftedTowerKeepsItsHealthAndThoseAboveItFall) {
    Siege siege(withStack(4, {WALL, RIFLES, ARCHERY}));
    const auto old = stackIn(4);
    const std::string left = leftInSlot("TowerRifles");
    // An odd value, so that a tower put back with fresh health would show.
    old[1]->setHp(123);

    siege.lift({5, 4});
    siege.holdOver({3, 8});
    siege.wait(1);
    // The rifles are still in the hand, yet they have given up their tile, so the archery has
    // already come down from row 5's upper neighbour to row 5.
    EXPECT_THAT(stackIn(4), ElementsAre(old[0], old[2]));
    // Roofs are see-through while a tower is carried; settle() later expects them to be opaque
    // again.
    EXPECT_LT(old[2]->roofTower.lock()->alpha, 1);
    siege.letGoOver({3, 8});
    siege.settle();

    EXPECT_THAT(stackIn(8), ElementsAre(old[1]));
    EXPECT_EQ(old[1]->hp(), 123);
    EXPECT_EQ(leftInSlot("TowerRifles"), left);
}

TEST(Stacking, BaseTowerCannotBeLifted) {
    Siege siege;
    siege.lift({6, 6});
    siege.letGoOver({3, 8});
    siege.settle();
    EXPECT_THAT(stackIn(6), ElementsAre(towerOnField("TowerBase")));
}

TEST(Stacking, EveryTowerOfAFullColumnFindsItsWayBack) {
    Siege siege(withStack(4, SIX_STOREYS));
    const auto old = stackIn(4);
    // The column is not rebuilt between rows, so every refusal has to restore the whole order
    // before the next tower is tried.
    for (int row = TOP_ROW; row <= BOTTOM_ROW; ++row) {
        SCOPED_TRACE(row);
        siege.tap(Siege::centerOf(Cell{row, 4}));
        siege.settle();
        EXPECT_EQ(stackIn(4), old) << "tapped";

        siege.snatch({row, 4});
        // The finger is 100 to the right of a snatched tower. Without the same offset here the
        // tower would be let go 100 to the left of the cell.
        siege.letGoOver({3, 1}, Siege::JERK);
        siege.settle();
        EXPECT_EQ(stackIn(4), old) << "snatched and refused";

        // Unlike the snatched tower, this one has lost its tile and those above it have dropped,
        // so on its return it has to push them up again.
        siege.lift({row, 4});
        siege.letGoOver(OUTSIDE);
        siege.settle();
        EXPECT_EQ(stackIn(4), old) << "eased out and refused";
    }
}

TEST(Stacking, TowerSnatchedFromAFullColumnGoesBackInAtTheTop) {
    Siege siege(withStack(4, SIX_STOREYS));
    auto expected = stackIn(4);
    // Moves the bottom tower to the end: A B C D E F becomes B C D E F A. The column is full only
    // because of the tower in the hand, so there is room for it to go back in.
    std::rotate(expected.begin(), expected.begin() + 1, expected.end());
    siege.snatch({6, 4});
    siege.letGoOver({1, 4}, Siege::JERK);
    siege.settle();
    EXPECT_EQ(stackIn(4), expected);
}

TEST(Stacking, SnatchedTowerGoesInUnderTheOneItIsDroppedOn) {
    Siege siege(withStack(4, {WALL, RIFLES, ARCHERY}));
    const auto old = stackIn(4);
    siege.snatch({6, 4});
    // Row 4 holds the archery. Once the wall is out, the rifles belong in row 6, the wall in row 5
    // and the archery stays in row 4.
    siege.letGoOver({4, 4}, Siege::JERK);
    siege.settle();
    EXPECT_THAT(stackIn(4), ElementsAre(old[1], old[0], old[2]));

    siege.snatch({4, 4});
    siege.letGoOver({6, 4}, Siege::JERK);
    siege.settle();
    EXPECT_THAT(stackIn(4), ElementsAre(old[2], old[1], old[0]));
}

TEST(Stacking, FallingTowerCanBeCaught) {
    for (int head = 0; head < 4; ++head) {
        for (const Cell goal : {Cell{6, 8}, OUTSIDE}) {
            SCOPED_TRACE(testing::Message() << head << " frames, to column " << goal.col);
            Siege siege(withStack(4, {WALL, WALL, RIFLES, ARCHERY}));
            const auto old = stackIn(4);
            const auto& caught = old[2];
            // With the two lowest gone, the rifles have two rows to fall, from 4 to 6, and are
            // caught after 0 to 3 frames of that.
            knockDown(old[0]);
            knockDown(old[1]);
            siege.frames(head);

            // A point in the lower part of the tower, so that it is still inside when the tower
            // has sunk a little further.
            const Point grip = Siege::onStage(caught->position() + caught->size() * 0.75);
            siege.down(grip);
            const Point place = caught->position();
            siege.wait(1);
            EXPECT_EQ(caught->position(), place);
            // The archery falls past the caught tower to the ground instead of resting on it.
            EXPECT_THAT(stackIn(4), ElementsAre(old[3]));

            // Eases the tower out on the spot, as lift() does; going straight to the goal would be
            // a jerk.
            siege.move(grip);
            siege.letGoOver(goal);
            siege.settle();
            // Refused outside the field, it returns to column 4 and lands on the archery;
            // otherwise it stands alone in column 8.
            EXPECT_EQ(stackIn(goal.col == OUTSIDE.col ? 4 : goal.col).back(), caught);
        }
    }
}

TEST(Stacking, TowerWhosePlaceTheBaseHasTakenIsSetOnTopOfIt) {
    // The wall is in row 6 with the base on it in row 5. Lifting the wall lets the base down to
    // row 6, and since a base is not pushed up, the wall can only return above it.
    Siege siege(withStack(6, {WALL, BASE}));
    const auto old = stackIn(6);
    siege.lift({6, 6});
    siege.letGoOver(OUTSIDE);
    siege.settle();
    EXPECT_THAT(stackIn(6), ElementsAre(old[1], old[0]));
}

TEST(Stacking, TowerDestroyedWhileOffItsTileIsNeverPlaced) {
    // In the hand, waiting for its drop, and flying back.
    for (const int framesAfterRelease : {-1, 1, 5}) {
        SCOPED_TRACE(framesAfterRelease);
        Siege siege(withStack(4, {WALL, RIFLES}));
        const auto victim = towerAt({5, 4});
        // Five frames after release the tower should be flying back, which takes a goal that
        // refuses it; the other two cases use a free tile.
        const Cell goal = framesAfterRelease > 1 ? OUTSIDE : Cell{6, 8};
        siege.lift({5, 4});
        siege.holdOver(goal);
        if (framesAfterRelease < 0) knockDown(victim);
        siege.letGoOver(goal);
        siege.frames(std::max(framesAfterRelease, 0));
        ASSERT_FALSE(victim->isOnTile);
        // In the first case the tower is dead already, so its removal is asked for twice and must
        // do no harm the second time.
        knockDown(victim);
        siege.settle();
        EXPECT_EQ(towerOnField("TowerRifles"), nullptr);

        // Shows that the dead tower has not kept hold of the tile it was meant for.
        siege.dropTower("TowerCannon", {6, 8});
        siege.settle();
        EXPECT_EQ(stackIn(8).size(), 1U);
    }
}

TEST(Stacking, HeldTowerStaysInTheHandWhenTheOneUnderItsOldTileDies) {
    Siege siege(withStack(4, {WALL, RIFLES}));
    const auto held = towerAt({5, 4});
    siege.lift({5, 4});
    siege.holdOver({2, 8});
    const Point inHand = held->position();

    // The held rifles came from row 5, right above this wall, and must not fall with its stack
    // while in the hand.
    knockDown(towerAt({6, 4}));
    siege.wait(1);
    EXPECT_EQ(held->position(), inHand);
    siege.letGoOver({2, 8});
    siege.settle();
    EXPECT_THAT(stackIn(8), ElementsAre(held));
}

TEST(Stacking, DropWaitsForATowerThatIsFallingIntoItsTile) {
    for (int head = 0; head < 6; ++head) {
        SCOPED_TRACE(head);
        Siege siege(withStack(4, {WALL, RIFLES}));
        siege.down(Siege::slotOf("TowerCannon"));
        siege.letGoOver({6, 4});
        siege.frames(head);
        // The cannon was let go on row 6, the wall's tile. Losing the wall sends the rifles down
        // to that same row, 0 to 5 frames after the release, and the cannon must still end up
        // beneath them.
        knockDown(towerOnField("TowerWall"));
        siege.settle();
        EXPECT_THAT(stackIn(4), ElementsAre(towerOnField("TowerCannon"), towerOnField("TowerRifles")));
    }
}

TEST(Stacking, NothingIsPickedUpWhileAReleasedTowerWaits) {
    Siege siege(withStack(4, {RIFLES}));
    for (const Point next : {Siege::slotOf("TowerCannon"), Siege::centerOf(Cell{6, 4}), Siege::centerOf("MagicFire")}) {
        // Read anew in each pass, because the walls pile up in column 7: 0, 1, then 2 before the
        // drop.
        const auto height = stackIn(7).size();
        siege.dropTower("TowerWall", {2, 7});
        siege.drag(next, Siege::centerOf(Cell{6, 9}));
        siege.settle();
        EXPECT_EQ(stackIn(7).size(), height + 1);
        EXPECT_THAT(stackIn(9), IsEmpty());
        EXPECT_TRUE(proxy<MagicProxy>().arrMagicsOnField().empty());
    }
}

TEST(Stacking, RefusedTowerCannotBeCaughtAndSlippedIntoAFullColumn) {
    Siege siege(withStack(4, {WALL, WALL, WALL, WALL, WALL, WALL}));
    siege.dropTower("TowerRifles", {3, 4});
    const auto refused = allOnScreen<ITower>().back();
    ASSERT_EQ(refused->id, "TowerRifles");
    // At 0 the flight back begins. A frame covers a fifth of what is left, so with 100 to go the
    // tower is 20 nearer by the next one, and the tap has to aim there.
    ASSERT_TRUE(siege.waitUntil([&] { return refused->returnDelay == 0; }, 1));

    // Where the next frame will find it.
    siege.tap(
        Siege::onStage(refused->position() + (refused->startPos - refused->position()) * 0.2 + refused->size() * 0.5));
    siege.settle();
    // It came from a slot and has no tile to return to, so the end of its flight is its end as
    // well.
    EXPECT_TRUE(refused->isDead);
}

TEST(Stacking, CarriedTowerIsLetGoByALastFingerThatRestedOnSomethingNowGone) {
    Siege siege(withStack(4, {WALL}));
    siege.down(Siege::slotOf("TowerRifles"));
    siege.holdOver({3, 8});
    siege.down(Siege::centerOf({6, 4}), 1);
    knockDown(towerAt({6, 4}));
    // The second finger is still down, so this does not drop the tower. The last release does,
    // though it happens over column 4, where the wall is gone; the rifles land in column 8, where
    // they were held.
    siege.up(Siege::centerOf({3, 8}));
    siege.up(Siege::centerOf({6, 4}), 1);
    siege.settle();
    EXPECT_EQ(stackIn(8).size(), 1U);
}

TEST(Stacking, CarriedTowerWaitsWhileASecondFingerIsDown) {
    Siege siege;
    siege.down(Siege::slotOf("TowerWall"));
    siege.holdOver({3, 4});
    const auto carried = allOnScreen<ITower>().back();
    const Point place = carried->position();

    siege.down(Siege::slotOf("TowerCannon"), 1);
    // Made with two fingers down, so it must not move the tower, not even after the second finger
    // is lifted. Only the next move does.
    siege.holdOver({3, 8});
    siege.up(Siege::slotOf("TowerCannon"), 1);
    EXPECT_EQ(carried->position(), place);

    siege.letGoOver({3, 8});
    siege.settle();
    EXPECT_THAT(stackIn(8), ElementsAre(carried));
}

TEST(Stacking, BarOfATowerHurtOnArrivalIsNotFull) {
    Siege siege;
    siege.dropTower("TowerWall", {6, 4});
    // As if a shell had struck between the drop and the tower's next tick.
    struct Striker : engine::Mediator {
        using Mediator::Mediator;
        void interests(Interests& on) override {
            on(ADD_TOWER_ON_FIELD, [](const AddTowerOnField& body) { body.tower->setHp(body.tower->maxHealth / 4.0); });
        }
    };
    // Registered while the wall's drop is still pending, so it hears of the wall but not of the
    // base, which already stands.
    engine::Facade::getInstance().addMediator(std::make_shared<Striker>("Striker"));
    siege.settle();
    EXPECT_DOUBLE_EQ(towerOnField("TowerWall")->healthBar()->bar->scaleX, 0.25);
}

TEST(Stacking, SlotsRunOutByKindAndByRoomOnTheField) {
    TestLevel level = withStack(4, {RIFLES, RIFLES, RIFLES, RIFLES, RIFLES, RIFLES});
    // The seventh tower of its kind uses up the slot and leaves room for one more on the field.
    level.towers.push_back({RIFLES, {6, 3}});
    Siege siege(level);
    const auto isTaken = [&](const std::string& tower) {
        const auto before = stackIn(8).size();
        siege.dropTower(tower, {2, 8});
        siege.settle();
        return stackIn(8).size() > before;
    };

    EXPECT_EQ(leftInSlot("TowerRifles"), "0");
    EXPECT_FALSE(isTaken("TowerRifles"));
    EXPECT_TRUE(isTaken("TowerWall"));
    EXPECT_FALSE(isTaken("TowerWall")) << "eight stand";

    knockDown(towerAt({6, 3}));
    EXPECT_FALSE(isTaken("TowerRifles")) << "a lost tower still counts against its kind";
    // Seven stand again after the loss, so a wall fits, while the count for rifles has not come
    // back.
    EXPECT_TRUE(isTaken("TowerWall"));
}

// Frames of odd lengths let moves end in every order, and losses strike in the middle of them.
TEST(Stacking, HurriedHandsAndLossesLeaveSoundStacks) {
    for (unsigned seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE(seed);
        TestLevel level = withStack(5, {WALL, RIFLES, ARCHERY, RIFLES});
        level.towers.insert(level.towers.end(), {{CANNON, {5, 6}}, {BALLISTA, {4, 6}}});
        // Frames last from 0.016 for seed 1 to 0.071 for seed 12.
        Siege siege(level, {.host = {.step = 0.011 + 0.005 * seed}});
        std::mt19937 random(seed);
        const auto upTo = [&](int count) { return static_cast<int>(random() % count); };
        // Rows 0 to 6 of columns 5 and 6, so row 0, above the field, is among the goals, and a
        // gesture may well find no tower.
        const auto anyCell = [&] { return Cell{upTo(7), 5 + upTo(2)}; };
        const auto passTime = [&] {
            siege.frames(upTo(8));
            const auto victim = towerAt(anyCell());
            // The chance of 1 in 25 is drawn before the tile is looked at. The draws thus never
            // depend on the field, and a seed repeats the same gestures.
            if (upTo(25) == 0 && victim && !victim->cantSell) knockDown(victim);
        };

        for (int move = 0; move < 150; ++move) {
            // Of eight values, 0 to 2 snatch, 3 to 6 lift and 7 takes a new tower from a slot.
            // Only a snatch needs the JERK offset on release.
            const int way = upTo(8);
            const Point grip = way < 3 ? Siege::JERK : Point{};
            if (way < 3)
                siege.snatch(anyCell());
            else if (way < 7)
                siege.lift(anyCell());
            else
                siege.down(Siege::slotOf(upTo(2) == 0 ? "TowerWall" : "TowerArchery"));
            passTime();
            siege.letGoOver(anyCell(), grip);
            passTime();
        }
        siege.settle();
    }
}

} // namespace
} // namespace game
