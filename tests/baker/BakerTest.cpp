/*
 * Tests the baker, which turns art scripts and SVG drawings into atlases. The fixture keeps its
 * sources in a temporary folder: draw and script replace a.svg and a.art, frame renders one frame
 * of the clip named Clip, and baked runs the whole bake through a cache. Since both read the
 * sources afresh, a test can change them between calls. The atlas packer, the gait and the
 * emitters are tested directly, without files.
 */
#include "baker/Atlas.h"
#include "baker/Bake.h"
#include "baker/Cache.h"
#include "baker/Library.h"
#include "baker/Particles.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace baker {
namespace {

using testing::HasSubstr;

// Alpha is in the highest byte, then red, green and blue.
constexpr std::uint32_t RED = 0xffff0000, GREEN = 0xff00ff00, BLUE = 0xff0000ff;

class BakerTest : public testing::Test {
protected:
    BakerTest() {
        // The three colours of the material serve, in this order, for the lit edge, the body and
        // the shaded edge.
        writeFile(art() / "palette.art", "colour ink #000\nmaterial test #00ff00 #ff0000 #0000ff\n");
        draw(
            R"(<rect id="bar" width="10" height="2" fill="test"/><rect id="long" width="20" height="2" fill="test"/>)");
    }

    std::filesystem::path art() const { return _folder.path() / "art"; }
    void draw(const std::string& drawings) { writeFile(art() / "a.svg", "<svg>\n" + drawings + "</svg>"); }
    void script(const std::string& text) { writeFile(art() / "a.art", "atlas 1\n" + text); }

    Bitmap frame(int index) {
        Library library(art());
        const Clip& clip = library.script().clip("Clip");
        return render(library.frame(clip, index), *clip.box);
    }

    // The box around what is painted, which lets a case state place and size in four numbers.
    std::array<int, 4> inkOf(int index) {
        const Rect ink = frame(index).ink();
        return {ink.x, ink.y, ink.width, ink.height};
    }

    /// The first atlas at both scales, with its description.
    std::string baked(const std::string& cache) {
        // Calls that name the same cache share what it holds, while a new name starts with an
        // empty one. The output folder is the same for all calls.
        Library library(art());
        const auto out = _folder.path() / "out";
        bake(library, Cache(_folder.path() / cache), out);
        return readFile(out / "xml/assets_1.xml") + readFile(out / "png/x2/assets_1.png") +
               readFile(out / "png/x1/assets_1.png");
    }

private:
    TemporaryFolder _folder;
};

TEST_F(BakerTest, PartsStandWhereTheirTracksAndParentsPutThem) {
    struct Case {
        std::string parts;
        int frame;
        std::array<int, 4> ink;
    };
    // Tracks by example: at frame 2 of 4, `in` has covered a quarter of the way, 16 / 4 = 4. With
    // delay 1 and loop 4, frame 7 is (7 - 1) % 4 = 2, half of 8,4. `during` limits what follows
    // it, so at frame 2 the y of 10 is over and the wave, a quarter through its 8 frames, adds 4
    // to 3. Pictures hold until the next key, but a morph blends: halfway from 10 to 20 is 15. The
    // limb's round ends add 2 on each side.
    const Case cases[]{
        {"part bar at 5 7", 0, {5, 7, 10, 2}},
        {"part bar x 0:0 4:16:in", 2, {4, 0, 10, 2}},
        {"part bar move 0:0,0 4:8,4:lin loop 4 delay 1", 7, {4, 2, 10, 2}},
        {"part bar y 3 during 0 1 y 10 during 2 7 y wave 4 8", 2, {0, 7, 10, 2}},
        {"part bar on joint at 4 0\npart joint show none at 20 10 rot 90", 0, {18, 14, 2, 10}},
        {"part bar pivot 10 0 sx -2", 0, {10, 0, 20, 2}},
        {"part bar show 0:bar 4:long", 3, {0, 0, 10, 2}},
        {"part bar morph 0:bar 4:long:lin", 2, {0, 0, 15, 2}},
        {"part bar show @Other:1 y 5\nrig Other 9x9 pictures bar long", 0, {0, 5, 20, 2}},
        {"part a show none\nlimb rope from a 10 10 to a 30 10 width 4", 0, {8, 8, 24, 4}},
    };
    for (const Case& test : cases) {
        script("clip Clip 40x40 frames 8\n" + test.parts);
        EXPECT_EQ(inkOf(test.frame), test.ink) << test.parts;
    }
}

TEST_F(BakerTest, PaintLightsTheUpperLeftAndKeepsChildrenInside) {
    draw(R"(<rect id="box" x="5" y="5" width="30" height="30" paint="test" shade="5" shine="5" line="2">
              <rect y="19" width="40" height="1" fill="#fff"/>
            </rect>)");
    script("clip Clip 40x40 pictures box");
    const Bitmap box = frame(0);
    // The box covers y 5 to 35, so these three points lie in its lit top edge, its body and its
    // shaded bottom edge.
    EXPECT_EQ(box.at(20, 7), GREEN);
    EXPECT_EQ(box.at(20, 15), RED);
    EXPECT_EQ(box.at(20, 32), BLUE);
    // The white row runs from x 0 to 40 in the drawing's coordinates, not the box's. It shows
    // inside, lies beneath the outline at x 5, and is cut off outside at x 2.
    EXPECT_EQ(box.at(20, 19), 0xffffffff);
    EXPECT_EQ(box.at(5, 19), 0xff000000);
    EXPECT_EQ(box.at(2, 19), 0);
}

TEST_F(BakerTest, ABrokenSourceIsNamedWithItsReason) {
    // Each case gives the drawings, the script and a part of the message. The misspelt names must
    // stay so, being what the messages report. In the broken path, the arc's `011 1` is valid: two
    // flags, 0 and 1, then the point 1 1. The fault is the curve after it, with three numbers
    // where it needs four. No a.png is ever written, so the clip of 4097 must be refused for its
    // size before the file is looked for.
    const std::array<std::string, 3> cases[]{
        {"", "clip Clip 9x9\n\npart bar wobble 3", "a.art:4: 'wobble' is not an option"},
        {"", "clip Clip 9x9\npart bar x 4:0 2:1", "a.art:3: keys must be in rising order"},
        {"", "clip Clip 9x9 pictures gone", "a.art:2: there is no drawing 'gone' in a.svg"},
        {"", "clip Clip 9x9\npart a show none on b\npart b show none on a", "hangs on itself"},
        {"", "clip Clip 9x9 pictures @Clip", "contains itself"},
        {"", "rig Clip 9x9\nrig Clip 9x9", "a.art:3: Clip is already defined at a.art:2"},
        {"", "clip Rock 9x9\nclip Rocket 9x9", "a.art:3: Rocket would be taken for frames of Rock"},
        {"<g id='x'>", "clip Clip 9x9 pictures x", "a.svg:2: "},
        {"<path id='x' fill='tset.light'/>", "clip Clip 9x9 pictures x", "a.svg#x: 'tset.light' is not in the palette"},
        {"<path id='x' fill='tset'/>", "clip Clip 9x9 pictures x", "a.svg#x: 'tset' is not in the palette"},
        {"<g id='x'><cirlce r='4'/></g>", "clip Clip 9x9 pictures x", "a.svg#x: <cirlce> is not an element"},
        {"<path id='x' d='M0 0a1 1 0 011 1Q1 2 3Z'/>", "clip Clip 9x9 pictures x",
         "a.svg#x: the path is broken at 'Q1 2 3Z'"},
        {"", "clip Clip 4097x1 file a.png", "a.art:2: Clip0000 is longer than 4096"},
        {"<path id='x' d='M0 0H1'/><path id='y' d='M0 0'/>", "clip Clip 9x9 frames 2\npart x morph 0:x 2:y",
         "another count of numbers"},
    };
    for (const auto& [drawings, text, reason] : cases) {
        draw(drawings);
        script(text);
        EXPECT_THAT([&] { baked("cache"); }, testing::ThrowsMessage<Error>(HasSubstr(reason))) << text;
    }
}

TEST_F(BakerTest, TheCacheNeverChangesTheResult) {
    const auto drawIn = [&](const std::string& colour) {
        writeFile(art() / "b.svg", "<svg><circle id='dot' r='3' fill='" + colour + "'/></svg>");
    };
    drawIn("#f00");
    // The script names spark, which only refers to dot in the other file, so a change to dot
    // reaches the clip through two references.
    draw(R"(<use id="spark" href="b#dot"/>)");
    script("clip Clip 30x30 frames 4\nemit spark at 15 15 count 5 speed 1..3 life 4");
    // The first bake fills the cache, the second can use it, and the one in a fresh cache works
    // everything out anew. For all to agree, the emitter's scatter must also repeat from run to
    // run.
    const auto first = baked("shared");
    EXPECT_EQ(baked("shared"), first);
    EXPECT_EQ(baked("fresh"), first);

    drawIn("#00f");
    EXPECT_NE(baked("shared"), first) << "a change two references away was missed";
    // Compared with an empty cache, to show that nothing of the old colour is left.
    EXPECT_EQ(baked("shared"), baked("another"));
}

TEST(Atlas, FramesAreTrimmedSharedAndPadded) {
    Bitmap dot(20, 10), solid(3, 3);
    dot.at(9, 5) = RED;
    std::ranges::fill(solid.pixels, BLUE);
    const Atlas atlas = Atlas::pack({{"blank", Sprite::trimmed(Bitmap(8, 8))},
                                     {"dot", Sprite::trimmed(dot)},
                                     {"solid", Sprite::trimmed(solid)},
                                     {"twin", Sprite::trimmed(dot)}});
    pugi::xml_document description;
    ASSERT_TRUE(description.load_string(atlas.description.c_str()));
    const auto number = [&](const char* name, const char* key) {
        return description.first_child().find_child_by_attribute("name", name).attribute(key).as_int();
    };
    // Turns a place in the untrimmed picture into one in the atlas. frameX is minus the columns
    // cut off at the left: with 8 cut, column 9 is found at x - 8 + 9, one right of the sprite's
    // corner.
    const auto pixel = [&](const char* name, int x, int y) {
        return atlas.picture.at(number(name, "x") + number(name, "frameX") + x,
                                number(name, "y") + number(name, "frameY") + y);
    };

    EXPECT_EQ(pixel("dot", 9, 5), RED);
    EXPECT_LT(number("dot", "width"), 5);
    EXPECT_EQ(number("dot", "frameWidth"), 20);
    EXPECT_EQ(number("twin", "x"), number("dot", "x"));
    EXPECT_EQ(number("twin", "y"), number("dot", "y"));
    EXPECT_EQ(number("blank", "frameHeight"), 8);
    // Even a wholly clear picture keeps some area in the atlas.
    EXPECT_GT(number("blank", "width"), 0);
    // Two pixels outside the solid's corner its colour goes on, so the padding repeats the edge.
    EXPECT_EQ(pixel("solid", -2, -2), BLUE);
    // The same must hold at half scale: this pixel is made from some 3 to 5 pixels off the corner,
    // while the solid itself ends at 2.
    EXPECT_EQ(atlas.picture.halved().at(number("solid", "x") / 2 + 2, number("solid", "y") / 2 + 2), BLUE);

    EXPECT_THROW(Atlas::pack({{"wide", {{}, Bitmap(4096, 1)}}}), Error);
}

TEST(Gait, OneFootOfAPairIsAlwaysPlantedAndDoesNotSlide) {
    constexpr double SPEED = 1.4, MOMENT = .25;
    const Gait feet[]{{SPEED, 23, 0, 5}, {SPEED, 23, .5, 5}};
    for (int step = 0; step * MOMENT < 46; ++step) {
        const double time = step * MOMENT;
        int planted = 0;
        for (const Gait& foot : feet) {
            const auto now = foot.at(time), next = foot.at(time + MOMENT);
            EXPECT_LT(std::abs(next.x - now.x), 1) << "jumps at " << time;
            // A foot counts as planted only if it is down at both ends of the moment; otherwise it
            // lifts or lands in between.
            if (now.y != 0 || next.y != 0) continue;
            ++planted;
            // A planted foot goes back as fast as the body goes forward, here 1.4 * .25 = .35 in
            // each moment.
            EXPECT_NEAR(next.x - now.x, -SPEED * MOMENT, 1e-9) << time;
        }
        EXPECT_GT(planted, 0) << time;
    }
}

TEST(Particles, ALoopingEmitterIsAsFullOnItsFirstFrameAsOnAnyOther) {
    Script script;
    // Six puffs in each loop of 12 frames, each alive for 18, make 6 * 18 / 12 = 9 at a time,
    // including those left from earlier loops.
    script.read("a", "rig Smoke 9x9\nemit puff count 6 loop 12 life 18 speed 1..2");
    for (int frame = 0; frame < 12; ++frame)
        EXPECT_EQ(particlesAt(script.clip("Smoke").parts[0], frame).size(), 9) << frame;
}

TEST(Particles, AFannedEmitterThrowsOneCopyIntoEachSector) {
    Script script;
    script.read("a", "rig Burst 9x9\nemit spark count 9 angle 0..90 fanned speed 1 life 5");
    // Frame 1, because by then the copies have left the centre and their offsets have an angle.
    // Nine sectors of 90 degrees are 10 wide, so copy 2 must lie within 5 of 25, their middle.
    const auto particles = particlesAt(script.clip("Burst").parts[0], 1);
    ASSERT_EQ(particles.size(), 9);
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(particles[i].offset.angle() / DEGREE, 10 * i + 5, 5) << i;
}

} // namespace
} // namespace baker
