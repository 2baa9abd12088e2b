/*
 * Compares rendered pixels, draw call counts and text layout with values worked out by hand. The
 * drawing tests put images, quads or text on the stage and take a screenshot from the headless
 * host, which they read pixel by pixel. The text test instead queries the field's bounds and the
 * number of lines.
 */
#include "engine/EngineFixture.h"
#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "engine/render/Renderer.h"
#include "engine/text/TextField.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

using Drawing = EngineFixture;

constexpr Rgba RED{255, 0, 0, 255};
constexpr Rgba BLUE{0, 0, 255, 255};

// The backdrop takes one call, the first four small images share the second and the fifth needs a
// third. Images are 20 wide but 10 apart, so each sampled pixel also lies on the previous image:
// batching has to keep the drawing order.
TEST_F(Drawing, NeighboursFromFourImagesShareADrawCallButABackdropHasItsOwn) {
    stage().addNew<Image>(plainTexture({200, 100}, BLUE));
    std::vector<Rgba> colors;
    for (int i = 0; i < 5; ++i) {
        colors.push_back({static_cast<std::uint8_t>(50 * i), 255, 0, 255});
        stage().addNew<Image>(plainTexture({20, 20}, colors.back()))->x = 10 * i;
    }
    const platform::Picture screen = machine.screenshot();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(pixelAt(screen, 10 * i + 5, 5), colors[i]);
    EXPECT_EQ(Renderer::getInstance().drawCalls(), 3);
}

TEST_F(Drawing, AlphaAndFiltersReachASubtreeAndNothingLeavesTheViewport) {
    stage().color = 0x0000FF;
    Engine::getInstance().viewPort = {50, 0, 100, 50};
    const auto group = stage().addNew<Sprite>();
    group->addNew<Quad>(1000, 1000, 0xFF0000);
    group->alpha = 0.5;
    // The second row takes green from the red input and the others clear red and blue. Red thus
    // turns to full green, and alpha 0.5 over the blue stage gives about 128 green and 127 blue.
    group->setFilter({0, 0, 0, 0, 0, /**/ 1, 0, 0, 0, 0, /**/ 0, 0, 0, 0, 0, /**/ 0, 0, 0, 1, 0});

    const platform::Picture screen = machine.screenshot();
    const Rgba mixed = pixelAt(screen, 50, 49);
    EXPECT_EQ(mixed[0], 0);
    EXPECT_NEAR(mixed[1], 128, 1);
    EXPECT_NEAR(mixed[2], 127, 1);
    EXPECT_EQ(pixelAt(screen, 49, 49), BLUE);
    EXPECT_EQ(pixelAt(screen, 50, 50), BLUE);
    // The picture covers the whole stage rather than the viewport, so the filtered quad reaches
    // its last corner.
    EXPECT_EQ(pixelAt(Engine::getInstance().drawToPicture().value(), 199, 99), mixed);
}

TEST_F(Drawing, ThePictureComesBackAfterALostContext) {
    std::function<void(platform::Picture)> pending;
    // The reload function only stores its callback. The image therefore stays without its red
    // until the test answers, whereas the plain texture and the text must return by themselves.
    stage().addNew<Image>(Texture::fromPicture(plainPicture({9, 9}, RED), 1, [&](auto done) { pending = done; }));
    stage().addNew<Image>(plainTexture({9, 9}, BLUE))->x = 20;
    stage().addNew<TextField>(200, 100, "Hold", "Arial", 30, 0xFFFFFF);
    const platform::Picture before = machine.screenshot();

    machine.loseContext();
    machine.frames();
    machine.restoreContext();
    machine.frames();
    EXPECT_NE(pixelAt(machine.screenshot(), 4, 4), RED);
    ASSERT_TRUE(pending);
    pending(plainPicture({9, 9}, RED));
    const platform::Picture after = machine.screenshot();
    // Comparing inside EXPECT_TRUE keeps a failure from printing both pixel buffers.
    EXPECT_TRUE(platform::asText(after.pixels()) == platform::asText(before.pixels()));
}

TEST_F(Drawing, TextIsCentredWrapsAndShrinksRatherThanBreakAWord) {
    const auto field = stage().addNew<TextField>(100, 60, "Hold the castle", "Arial", 20);
    EXPECT_NEAR(field->textBounds().center().x, 50, 1e-9);
    EXPECT_NEAR(field->textBounds().center().y, 30, 1e-9);

    const auto lines = [](std::string_view text, bool shrink) {
        return TextLayout::make(text, findFont("Arial", false), 20, {100, 60}, shrink).lines.size();
    };
    EXPECT_EQ(lines("Hold the castle", false), 2U);
    // "\r\n" counts as one break and the empty line between the two breaks is kept, giving three
    // lines.
    EXPECT_EQ(lines("a\r\n\nb", false), 3U);
    // Without shrinking, a word wider than the field is broken in two; with it, the font size
    // gives way instead.
    EXPECT_EQ(lines("Unconquerable", false), 2U);
    EXPECT_EQ(lines("Unconquerable", true), 1U);
}

} // namespace
} // namespace engine
