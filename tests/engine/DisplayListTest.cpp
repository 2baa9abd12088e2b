/*
 * Exercises the display list on a running engine: bounds, atlas textures, event listeners,
 * touches, buttons and clips. Tests build a small tree under the stage, drive it with pointer
 * events or frames, and compare the log or the object's state. Listeners are registered with an
 * owner, usually the fixture's listener, and their callbacks append to the fixture's log. The
 * order in which children are added matters, because later ones lie on top.
 */
#include "engine/EngineFixture.h"
#include "engine/Window.h"
#include "engine/core/Numbers.h"
#include "engine/display/Button.h"
#include "engine/display/MovieClip.h"
#include "engine/render/TextureAtlas.h"

#include <pugixml.hpp>

namespace engine {
namespace {

using DisplayList = EngineFixture;

TEST_F(DisplayList, SizeIsTheLiveBoundsOfAllDescendants) {
    const auto group = stage().addNew<Sprite>();
    group->addNew<Quad>(86, 20);
    // The comparison below is exact, so the width must not pick up a rounding error from this
    // fractional position.
    group->x = 516.3;
    EXPECT_EQ(group->width(), 86);

    const auto hidden = group->addNew<Sprite>()->addNew<Quad>(10, 10);
    // An invisible child still counts towards the size. This one reaches from y 30 to 40 and makes
    // the height 40, while the width becomes 86 * 2 = 172 despite the negative scale.
    hidden->visible = false;
    hidden->y = 30;
    group->scaleX = -2;
    EXPECT_EQ(group->size(), (Point{172, 40}));

    // A quarter turn swaps width and height. The tolerance is needed because the cosine of PI / 2
    // is not exactly zero in floating point.
    group->rotation = PI / 2;
    EXPECT_NEAR(group->width(), 40, 1e-9);
    EXPECT_NEAR(group->height(), 172, 1e-9);

    group->rotation = 0;
    // 43 / 86 gives a scale of 0.5, and the sign of the earlier -2 is kept, so the picture stays
    // mirrored.
    group->setWidth(43);
    EXPECT_EQ(group->scaleX, -0.5);
}

TEST_F(DisplayList, AtlasPicturesKeepTheirFullFrameAtEitherScaleAndSortWithoutCase) {
    pugi::xml_document description;
    description.load_string(R"(<atlas>
        <SubTexture name="WalkB" x="0" y="0" width="4" height="4"/>
        <SubTexture name="Walka" x="4" y="0" width="4" height="2" frameX="-1" frameY="-3" frameWidth="8" frameHeight="6"/>
        <SubTexture name="walk" x="0" y="4" width="1" height="1"/></atlas>)");
    // At scale 0.5 a texture measures twice its pixels, so this 8 x 8 picture covers 16 x 16
    // units.
    const TextureAtlas atlas(Texture::fromPicture(plainPicture({8, 8}), 0.5), description.first_child());

    // Plain byte order would put "WalkB" first, since capitals precede small letters. The prefix
    // itself does respect case, which leaves "walk" out.
    EXPECT_EQ(atlas.getNames("Walk"), (Log{"Walka", "WalkB"}));
    // The size comes from the 8 x 6 frame, not from the 4 x 2 region: 8 / 0.5 = 16 and 6 / 0.5 =
    // 12.
    EXPECT_EQ(Image(atlas.getTextures("Walk").front()).size(), (Point{16, 12}));
    // The content sits inside the frame at the negated frame offset, divided by the scale: 1 / 0.5
    // = 2 and 3 / 0.5 = 6, with a size of 4 / 0.5 = 8 by 2 / 0.5 = 4.
    EXPECT_EQ(atlas.getTexture("Walka")->content(), (Rect{2, 6, 8, 4}));
    // These are fractions of the 8 x 8 picture, so the scale plays no part: 4 / 8 = 0.5 and 2 / 8
    // = 0.25.
    EXPECT_EQ(atlas.getTexture("Walka")->uv(), (Rect{0.5, 0, 0.5, 0.25}));
}

// The parent's listener runs before the child's. The sprite it adds is already under the stage and
// hears the event at once, hence "new" first; the walk through the children must not then tell it
// a second time.
TEST_F(DisplayList, AddedToStageFiresOnceInsideTheAddEvenForChildrenMadeByAListener) {
    const auto outer = std::make_shared<Sprite>();
    outer->addNew<Sprite>()->addEventListener(ADDED_TO_STAGE, &listener, note("old"));
    outer->addEventListener(ADDED_TO_STAGE, &listener, [&] {
        const auto made = std::make_shared<Sprite>();
        made->addEventListener(ADDED_TO_STAGE, &listener, note("new"));
        outer->addChild(made);
    });
    stage().addChild(outer);
    EXPECT_EQ(log, (Log{"new", "old"}));
}

TEST_F(DisplayList, AListenerIsAddedOnceAndEndsWithItsOwner) {
    struct Counter : Sprite {
        int heard = 0;
        void hear() { ++heard; }
    };
    const auto counter = std::make_shared<Counter>();
    stage().addEventListener(COMPLETE, counter.get(), &Counter::hear);
    stage().addEventListener(COMPLETE, counter.get(), &Counter::hear);
    stage().dispatchEvent(COMPLETE);
    // The shared pointer keeps the memory alive after dispose(), so the count can still be read
    // below.
    counter->dispose();
    stage().dispatchEvent(COMPLETE);
    EXPECT_EQ(counter->heard, 1);
}

// Transparent "clear" is still a target, while the invisible and the untouchable quad above it are
// passed over. Four pointer events leave only two pairs in the log. "floor" never appears,
// although the last two events lie over the floor alone.
TEST_F(DisplayList, TouchesBubbleFromTheirFirstTargetAndNeverLandElsewhere) {
    stage().addNew<Quad>(200, 100)->addEventListener(TOUCH, &listener, note("floor"));
    const auto group = stage().addNew<Sprite>();
    const auto clear = group->addNew<Quad>(50, 50);
    clear->alpha = 0;
    stage().addNew<Quad>(50, 50)->visible = false;
    stage().addNew<Quad>(50, 50)->touchable = false;
    clear->addEventListener(TOUCH, &listener, note("target"));
    group->addEventListener(TOUCH, &listener, note("parent"));

    pointer(Phase::Hover, {10, 10});
    pointer(Phase::Down, {10, 10});
    pointer(Phase::Move, {150, 80});
    clear->removeFromParent();
    pointer(Phase::Up, {150, 80});
    EXPECT_EQ(log, (Log{"target", "parent", "target", "parent"}));
}

TEST_F(DisplayList, ASecondFingerIsSeenBesideTheFirst) {
    std::vector<bool> single;
    stage().addEventListener(TOUCH, &listener, [&](const TouchEvent& event) { single.push_back(event.singleTouch()); });
    pointer(Phase::Down, {1, 1}, 1);
    pointer(Phase::Down, {9, 9}, 2);
    pointer(Phase::Up, {9, 9}, 2);
    pointer(Phase::Up, {1, 1}, 1);
    // The second finger's release still counts as a double touch. Only the last release, with one
    // finger left, is single again.
    EXPECT_EQ(single, (std::vector{true, false, false, true}));
}

TEST_F(DisplayList, AButtonTriggersOnReleaseUnlessTheFingerLeftOrItIsDisabled) {
    const auto button = stage().addNew<Button>(plainTexture({40, 40}));
    stage().addEventListener(TRIGGERED, &listener, note("triggered"));
    const auto press = [&](Point release) {
        pointer(Phase::Down, {20, 20});
        pointer(Phase::Up, release);
        // Takes the log and leaves it empty, so each press is counted by itself.
        return std::exchange(log, {}).size();
    };
    EXPECT_EQ(press({25, 25}), 1U);
    EXPECT_EQ(machine.cursor(), platform::Cursor::Hand);
    EXPECT_EQ(press({190, 20}), 0U);
    EXPECT_EQ(machine.cursor(), platform::Cursor::Arrow);
    button->setEnabled(false);
    EXPECT_EQ(press({20, 20}), 0U);
}

// A click needs a press and a release by the same touch on the same object. Neither half does:
// touch 1 is cancelled, and touch 0 goes down outside the button before lifting over it.
TEST_F(DisplayList, NeitherACancelledTouchNorADragFromElsewherePressesAnything) {
    stage().addNew<Button>(plainTexture({40, 40}));
    stage().addEventListener(TRIGGERED, &listener, note("triggered"));
    Window::getInstance().addEventListener(CLICK, &listener, note("click"));
    pointer(Phase::Down, {20, 20}, 1);
    pointer(Phase::Cancel, {20, 20}, 1);
    pointer(Phase::Down, {150, 80});
    pointer(Phase::Up, {20, 20});
    EXPECT_EQ(log, Log{});

    // The first press never reports its release.
    pointer(Phase::Down, {20, 20});
    // This press replaces the unfinished one of the same id, so a single release yields one click
    // and one trigger.
    pointer(Phase::Down, {10, 10});
    pointer(Phase::Up, {30, 30});
    EXPECT_EQ(log, (Log{"click", "triggered"}));
}

TEST_F(DisplayList, AnObjectMayDestroyItselfInItsOwnHandler) {
    const std::size_t before = DisplayObject::liveCount();
    // A raw pointer is taken on purpose: a shared pointer held here would keep the button alive
    // and the live count could not return to its former value.
    Button* button = stage().addNew<Button>(plainTexture({40, 40})).get();
    button->addEventListener(TRIGGERED, button, [button] { button->removeFromParent(true); });
    stage().addEventListener(TRIGGERED, &listener, note("still bubbles"));
    pointer(Phase::Down, {5, 5});
    pointer(Phase::Up, {5, 5});
    EXPECT_EQ(log.size(), 1U);
    EXPECT_EQ(DisplayObject::liveCount(), before);
}

// Every step moves on by exactly one frame, whether it is slightly short (0.030), slightly long
// (0.034) or half a second, and frame 2 wraps to 0.
TEST_F(DisplayList, AClipAtTheEnginesRateShowsEveryFrameWhateverTheStep) {
    const auto clip = std::make_shared<MovieClip>(std::vector(3, plainTexture({1, 1})), 31);
    std::vector<int> shown;
    for (const double step : {0.030, 0.034, 1.0 / 31, 0.5, 0.031}) {
        clip->advanceTime(step);
        shown.push_back(clip->currentFrame());
    }
    EXPECT_EQ(shown, (std::vector{1, 2, 0, 1, 2}));

    clip->pause();
    clip->setCurrentFrame(1);
    EXPECT_FALSE(clip->isPlaying());

    // Without looping, ten frames of time take the clip from frame 1 to its last, 2, where it
    // stays and reports completion once.
    clip->loop = false;
    clip->play();
    clip->addEventListener(COMPLETE, &listener, note("complete"));
    juggler().add(*clip);
    machine.frames(10);
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_EQ(log.size(), 1U);
    clip->dispose();
    EXPECT_EQ(juggler().size(), 0U);
}

} // namespace
} // namespace engine
