/*
 * Tests the reduction of a bitmap to a palette and an index for each pixel, by looking the pixels
 * up again and comparing them. Few colours must come back exactly, many only closely, and
 * dithering decides whether equal pixels may come to differ.
 */
#include "baker/Indexed.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace baker {
namespace {

// Both lookups are checked, so an index outside the palette throws and fails the test.
std::uint32_t reducedAt(const Indexed& picture, int x, int y) {
    return picture.colours.at(picture.indices.at(static_cast<std::size_t>(y) * picture.width + x));
}

TEST(Indexed, APictureOfFewColoursIsUnchanged) {
    Bitmap bitmap(5, 1);
    bitmap.pixels = {0xff2b1a12, 0, 0x80402010, 0xffffffff, 0xff2b1a12};
    const auto reduced = Indexed::of(bitmap, Dithering::On);
    for (int x = 0; x < bitmap.width; ++x)
        EXPECT_EQ(reducedAt(reduced, x, 0), bitmap.at(x, 0)) << x;
    // The palette holds just the colours in use, so a clear picture has one entry.
    EXPECT_EQ(Indexed::of(Bitmap(2, 2), Dithering::On).colours, std::vector<std::uint32_t>{0});
}

TEST(Indexed, ManyColoursStayCloseAndKeepClearAndOpaqueExact) {
    // An opaque wash of 16,384 colours, and below it a glow that fades from nearly opaque to clear.
    constexpr std::uint32_t SIDE = 128;
    constexpr int TOLERANCE = 16;
    Bitmap bitmap(SIDE, 2 * SIDE);
    for (std::uint32_t y = 0; y < SIDE; ++y) {
        for (std::uint32_t x = 0; x < SIDE; ++x) {
            bitmap.at(x, y) = 0xff000040 | x << 16 | y << 8;
            // Alpha is twice the column, from 0 for clear to 254, so this half is never fully
            // opaque. Red is half of alpha and so stays within it.
            bitmap.at(x, SIDE + y) = 2 * x << 24 | x << 16;
        }
    }

    const auto reduced = Indexed::of(bitmap, Dithering::On);
    EXPECT_LE(reduced.colours.size(), 256u);
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const auto before = bitmap.at(x, y), after = reducedAt(reduced, x, y);
            // Tolerance does not apply here: 254 may not become 255, nor the reverse.
            ASSERT_EQ(before >> 24 == 0xff, after >> 24 == 0xff) << x << ", " << y;
            ASSERT_TRUE(before != 0 || after == 0) << x << ", " << y;
            for (const int shift : {0, 8, 16, 24})
                ASSERT_NEAR(before >> shift & 0xff, after >> shift & 0xff, TOLERANCE) << x << ", " << y;
        }
    }
}

TEST(Indexed, WithoutDitheringEqualPixelsStayEqual) {
    // Rows of one colour each, and more of them than a palette holds.
    constexpr std::uint32_t ROWS = 1024;
    Bitmap bitmap(16, ROWS);
    // Red and green each take 32 steps of 8, which gives every row its own colour: row 33 is
    // 0xff080800.
    for (std::uint32_t y = 0; y < ROWS; ++y)
        std::fill_n(&bitmap.at(0, y), bitmap.width, 0xff000000 | y / 32 << 19 | y % 32 << 11);

    const auto isSpeckled = [&](Dithering dithering) {
        const auto reduced = Indexed::of(bitmap, dithering);
        for (int y = 0; y < bitmap.height; ++y)
            for (int x = 1; x < bitmap.width; ++x)
                if (reducedAt(reduced, x, y) != reducedAt(reduced, 0, y)) return true;
        return false;
    };
    EXPECT_FALSE(isSpeckled(Dithering::Off));
    // Shows that this picture does speckle when dithered, without which the check above would
    // prove little.
    EXPECT_TRUE(isSpeckled(Dithering::On));
}

} // namespace
} // namespace baker
