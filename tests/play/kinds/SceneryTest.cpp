/*
 * Touches the decors of the three backgrounds and checks how they answer: some burst, some play a
 * clip and rest, the sheep runs off, the turtle hides and a bird falls. A test opens a battle on
 * the background that holds its decor, taps the centre of the decor's bounds and lets time pass
 * before it reads frames, positions and sounds. The shared pointers it holds keep a decor readable
 * after it has left the stage.
 */
#include "game/view/decors/DecorKinds.h"
#include "play/kinds/Field.h"

#include <set>

namespace game {
namespace {

enum Background { FOREST = 1, DESERT, WINTER };

int lastFrameOf(const IDecor& decor) {
    return decor.content->numFrames() - 1;
}

void touchDecor(Battle& battle, const IDecor& decor) {
    battle.tap(decor.getBounds(nullptr).center());
}

/// Touches a decor that bursts, and sees it go while its like stay.
template <class Kind>
void expectBursts(Background background) {
    Battle battle({.background = background});
    battle.wait(5);
    const auto all = allOnScreen<Kind>();
    // At least two are needed, or there would be none left to show that only the touched one goes.
    ASSERT_GT(all.size(), 1U);

    touchDecor(battle, *all.front());
    battle.wait(3);

    EXPECT_TRUE(all.front()->isDead);
    EXPECT_EQ(allOnScreen<Kind>().size(), all.size() - 1);
    EXPECT_EQ(timesPlayed(battle, SoundIDS::SOUND_UNIT_BAT), 1);
}

TEST(Scenery, MushroomsAndSkullsBurst) {
    expectBursts<DecorMashroom>(FOREST);
    expectBursts<DecorSkull>(DESERT);
}

// Describes a decor that stays in its place. After playing it rests on its last frame or on frame
// 0, and playsAgain says whether a second touch starts it once more.
struct StillDecor {
    std::string id;
    Background background;
    SoundId sound;
    bool holdsLastFrame;
    bool playsAgain;
};

class TouchedDecor : public testing::TestWithParam<StillDecor> {};

TEST_P(TouchedDecor, PlaysThroughAndComesToRest) {
    const StillDecor& kind = GetParam();
    Battle battle({.background = kind.background});
    const auto decors = allOnScreen<Decor>();
    const auto found = std::find_if(decors.begin(), decors.end(), [&](const auto& d) { return d->id == kind.id; });
    ASSERT_NE(found, decors.end());
    const Decor& decor = **found;
    const int restFrame = kind.holdsLastFrame ? lastFrameOf(decor) : 0;
    battle.wait(1);
    ASSERT_EQ(decor.content->currentFrame(), 0);

    // The first touch has to play the clip, the second only for kinds that play again. The pyramid
    // therefore gives one sound and then none, and rests on its last frame both times.
    for (const bool plays : {true, kind.playsAgain}) {
        // Cleared for each touch, so that the count below covers this touch alone.
        battle.host().sounds().clear();
        touchDecor(battle, decor);
        battle.frames(2);
        EXPECT_EQ(decor.content->currentFrame() != restFrame, plays);
        battle.wait(5);
        EXPECT_EQ(timesPlayed(battle, kind.sound), plays ? 1 : 0);
        // A pause and its end must not set a resting clip going again.
        pauseFor(battle, 0.2);
        battle.frames(5);
        EXPECT_EQ(decor.content->currentFrame(), restFrame);
    }
}

// The last argument names each case after its decor's id, so the ids must be unique and hold only
// characters that a test name allows.
INSTANTIATE_TEST_SUITE_P(Scenery, TouchedDecor,
                         testing::Values(StillDecor{"DecorArrow", FOREST, SoundIDS::SOUND_DECOR_ARROW, true, true},
                                         StillDecor{"DecorIceMan", WINTER, SoundIDS::SOUND_DECOR_ETI, false, true},
                                         StillDecor{"DecorPyramid", DESERT, SoundIDS::SOUND_DECOR_PYRAMID, true, false},
                                         StillDecor{"DecorSnowman", WINTER, SoundIDS::SOUND_DECOR_SNOW_MAN, true,
                                                    false}),
                         [](const auto& row) { return row.param.id; });

TEST(Scenery, TheSheepGrazesUntilATouchSendsItRunningForGood) {
    Battle battle({.background = FOREST});
    const auto sheep = onScreen<DecorSheep>();
    std::set<int> shown;
    battle.onFrame = [&] {
        // The content may not be built yet when a frame passes.
        if (sheep->content) shown.insert(sheep->content->currentFrame());
    };
    battle.wait(15);
    EXPECT_EQ(sheep->position(), sheep->pStartPos);
    EXPECT_THAT(shown, testing::IsSupersetOf({7, 15, 17, 20}));
    EXPECT_EQ(*shown.rbegin(), 20);

    touchDecor(battle, *sheep);
    // Drops the grazing frames, so that the smallest entry below proves the sheep never went back
    // to them.
    shown.clear();
    ASSERT_TRUE(battle.waitUntil([&] { return sheep->isDead; }, 10));
    EXPECT_GT(*shown.begin(), 21);
    EXPECT_LT(sheep->x, 0);
    EXPECT_EQ(timesPlayed(battle, SoundIDS::SOUND_DECOR_SHEEP), 1);
    EXPECT_FALSE(onScreen<DecorSheep>());
}

TEST(Scenery, TheTurtleHidesForThreeToFourSecondsAndWalksOn) {
    Battle battle({.background = DESERT});
    const auto turtle = onScreen<DecorTurtle>();

    // The second round shows that the turtle can be sent into hiding again. Sounds are not cleared
    // in between, so their count equals the number of touches.
    for (int touches = 1; touches <= 2; ++touches) {
        touchDecor(battle, *turtle);
        const double hidAt = turtle->x;
        // After 3.1 seconds the turtle is still hidden on frame 39, and after 5.1 it has moved
        // left and shows a walking frame again.
        battle.wait(3.1);
        EXPECT_EQ(turtle->x, hidAt);
        EXPECT_EQ(turtle->content->currentFrame(), 39);
        battle.wait(2);
        EXPECT_LT(turtle->x, hidAt);
        EXPECT_LE(turtle->content->currentFrame(), 31);
        EXPECT_EQ(timesPlayed(battle, SoundIDS::SOUND_DECOR_TURTLE), touches);
    }
}

TEST(Scenery, ATouchedBirdFallsAndAnotherComes) {
    Battle battle({.background = WINTER});
    const auto birds = allOnScreen<DecorBird>();
    const auto& bird = birds.front();
    ASSERT_TRUE(battle.waitUntil([&] { return bird->content && bird->x > 100 && bird->x < 900; }, 15));
    // The picture has to be mirrored to fly right: a positive xSpeed needs a negative scaleX and
    // the other way round, so the product is negative in both directions.
    EXPECT_LT(bird->scaleX * bird->xSpeed, 0) << "its picture faces left";

    const double height = bird->y;
    touchDecor(battle, *bird);
    ASSERT_TRUE(battle.waitUntil([&] { return bird->isDead; }, 5));

    EXPECT_GT(bird->y, height + 300);
    EXPECT_EQ(timesPlayed(battle, SoundIDS::SOUND_DECOR_CREW), 1);
    // The fallen bird is gone, so an equal number means that another has taken its place.
    EXPECT_EQ(allOnScreen<DecorBird>().size(), birds.size());
}

} // namespace
} // namespace game
