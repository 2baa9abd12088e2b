/*
 * Feeds pictures to the measuring and decoding functions, some made by an encoder and some put
 * together byte by byte. Good ones must come out as RGBA pixels with the colours already
 * multiplied by alpha, whichever decoder is used. Bad ones must be refused by both decoders, and
 * oversized frames must be noticed from the headers even when a smaller size stands in front of
 * them.
 */
#include "platform/common/PictureHeader.h"
#include "platform/native/PictureFiles.h"

#include <gmock/gmock.h>
#include <stb/stb_image_write.h>

namespace platform {
namespace {

Bytes pixelsOf(const Picture& picture) {
    return {picture.pixels().begin(), picture.pixels().end()};
}

TEST(Pictures, PngKeepsPremultipliedPixelsWhetherDecodedNowOrLater) {
    // No colour exceeds its alpha, as premultiplied pixels require. PNG itself stores unmultiplied
    // colours, so these values go through a division and a multiplication and must still come back
    // exact.
    const Bytes pixels = {255, 0, 10, 255, 128, 64, 0, 128, 0, 0, 0, 0};
    const Bytes png = encodePng(Picture({3, 1}, pixels));
    for (const auto& picture : {decodePicture(png), decodePictureLazily(png)}) {
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->size(), (Size{3, 1}));
        EXPECT_EQ(pixelsOf(*picture), pixels);
    }
}

TEST(Pictures, APaletteIsPremultipliedToo) {
    // One pixel wide, so that the rows are padded. The second pixel is (200, 100, 0) with the given alpha and checksum.
    const auto twoPixels = [](const Bytes& transparency) {
        Bytes png = {137, 80,  78,  71, 13, 10, 26, 10,  0,   0,   0,   13, 73, 72, 68, 82,  0,  0,  0,  1,
                     0,   0,   0,   2,  8,  3,  0,  0,   0,   174, 95,  70, 21, 0,  0,  0,   6,  80, 76, 84,
                     69,  200, 100, 0,  1,  2,  3,  158, 147, 173, 148, 0,  0,  0,  1,  116, 82, 78, 83};
        const Bytes end = {0, 0, 0,   12, 73,  68, 65, 84, 120, 156, 99, 96, 100, 96, 0,   0,  0,  7,
                           0, 2, 233, 18, 217, 76, 0,  0,  0,   0,   73, 69, 78,  68, 174, 66, 96, 130};
        png.insert(png.end(), transparency.begin(), transparency.end());
        png.insert(png.end(), end.begin(), end.end());
        return pixelsOf(decodePicture(png).value());
    };
    // The colours are scaled by 128 / 255: 200 becomes 100 and 100 becomes 50. The first pixel has
    // no alpha of its own in the file and stays opaque.
    EXPECT_THAT(twoPixels({128, 173, 94, 91, 70}), testing::ElementsAre(1, 2, 3, 255, 100, 50, 0, 128));
    EXPECT_THAT(twoPixels({0, 64, 230, 216, 102}), testing::ElementsAre(1, 2, 3, 255, 0, 0, 0, 0));
}

TEST(Pictures, JpegAndGifAreDecoded) {
    Bytes jpeg;
    const auto append = [](void* file, void* data, int size) {
        std::copy_n(static_cast<std::uint8_t*>(data), size, std::back_inserter(*static_cast<Bytes*>(file)));
    };
    stbi_write_jpg_to_func(append, &jpeg, 5, 2, 3, Bytes(30, 200).data(), 100);
    EXPECT_EQ(measurePicture(jpeg), (Size{5, 2}));
    // JPEG is lossy even at quality 100, hence the tolerance of 1.
    EXPECT_NEAR(decodePictureLazily(jpeg).value().pixels()[0], 200, 1);

    const Bytes redDot = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0x80, 0, 0, 255, 0,    0, 0,  0,
                          0,   ',', 0,   0,   0,   0,   1, 0, 1, 0, 0,    2, 2, 68,  0x01, 0, ';'};
    EXPECT_THAT(pixelsOf(decodePictureLazily(redDot).value()), testing::ElementsAre(255, 0, 0, 255));
}

TEST(Pictures, ASmallSizeInFrontHidesNoLargeFrame) {
    // A screen of 1 x 1, a comment, and a frame of `width` x 1.
    const auto gif = [](int width) {
        // The comment holds a single ',', the same byte that starts a frame, so a search for that
        // byte instead of a walk over the blocks would read the size from the wrong place.
        Bytes bytes = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0, '!', 0xfe, 1, ',', 0, ',', 0, 0, 0, 0};
        // The low byte comes first: 300 is written as 44, 1.
        for (const int byte : {width & 0xff, width >> 8, 1, 0, 0})
            bytes.push_back(static_cast<std::uint8_t>(byte));
        return bytes;
    };
    EXPECT_EQ(measurePicture(gif(300)), (Size{300, 1}));
    EXPECT_FALSE(measurePicture(gif(30'000)));

    // A segment of the given kind that reads as a frame of 32767 x 32767, then a frame of 1 x 1.
    const auto jpeg = [](std::uint8_t kind) {
        // The length of 7 counts its own two bytes, so skipping the segment lands exactly on the
        // 0xff 0xc0 of the small frame. Whether it may be skipped depends on the kind.
        return Bytes{0xff, 0xd8, 0xff, kind, 0, 7, 8, 0x7f, 0xff, 0x7f, 0xff, 0xff, 0xc0, 0, 7, 8, 0, 1, 0, 1};
    };
    EXPECT_EQ(measurePicture(jpeg(0xfe)), (Size{1, 1})) << "a comment";
    EXPECT_FALSE(measurePicture(jpeg(0xc9))) << "a frame in arithmetic coding";
    EXPECT_FALSE(measurePicture(jpeg(0xd0))) << "a marker without a length";
}

TEST(Pictures, AnythingElseIsRefused) {
    const Bytes png = encodePng(Picture({8, 8}, Bytes(256, 255)));
    // The signature and the header chunk take 33 bytes, so the size can still be read from these
    // 45 while the rest is missing.
    const Bytes cutShort(png.begin(), png.begin() + 45);
    const Bytes tooWide = encodePng(Picture({5000, 1}, Bytes(20'000, 255)));
    Bytes flipped = png;
    // One bit beyond the header: the size stays readable, but the file is no longer intact.
    flipped[45] ^= 1;
    // It measures as a JPEG of 1 x 1, but a decoder that guesses the format finds the drawing in its comment.
    Bytes disguised = toBytes("\xff\xd8\xff\xfe\x01\x01<svg width='6000' height='50'></svg>");
    // The declared length 0x0101 is 257 bytes, counted from after the first four. Padding to 261
    // makes the comment end just where the 1 x 1 frame is appended; any other size would spoil the
    // disguise.
    disguised.resize(4 + 0x0101, ' ');
    disguised.insert(disguised.end(), {0xff, 0xc0, 0, 7, 8, 0, 1, 0, 1});
    for (const Bytes& bytes :
         {Bytes(), cutShort, flipped, tooWide, disguised, toBytes("P6 1 1 255 abc"), toBytes("\xff\xd8\xff")}) {
        EXPECT_FALSE(decodePicture(bytes)) << bytes.size();
        // The lazy decoder has to refuse at once too, not when the pixels are first asked for.
        EXPECT_FALSE(decodePictureLazily(bytes)) << bytes.size();
    }
}

} // namespace
} // namespace platform
