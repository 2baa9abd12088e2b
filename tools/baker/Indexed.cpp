/*
 * Reduces a bitmap to at most 256 colours and one index per pixel. Pixels are gathered into
 * weighted samples, the samples are split into clusters whose means form the palette, and each
 * pixel then gets the nearest entry, with its error passed on if dithering is on. Index 0 is kept
 * for clear pixels, which take no part in any of this. Opaque and translucent colours are kept
 * apart from the first cluster to the last match, so that solid areas stay solid.
 */
#include "baker/Indexed.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <span>
#include <unordered_map>

namespace baker {
namespace {

constexpr std::size_t VISIBLE_COLOURS = 255;
constexpr int REFINEMENTS = 4;
constexpr int CHANNEL_COUNT = 4, ALPHA = 3, OPAQUE = 255;

/// Blue, green, red and alpha.
using Channels = std::array<int, CHANNEL_COUNT>;

Channels channelsOf(std::uint32_t pixel) {
    Channels channels{};
    for (int c = 0; c < CHANNEL_COUNT; ++c)
        channels[c] = static_cast<int>(pixel >> 8 * c & 0xff);
    return channels;
}

std::uint32_t pixelOf(const Channels& channels) {
    std::uint32_t pixel = 0;
    for (int c = 0; c < CHANNEL_COUNT; ++c)
        pixel |= static_cast<std::uint32_t>(channels[c]) << 8 * c;
    return pixel;
}

int difference(const Channels& a, const Channels& b) {
    int sum = 0;
    for (int c = 0; c < CHANNEL_COUNT; ++c)
        sum += (a[c] - b[c]) * (a[c] - b[c]);
    return sum;
}

/// A colour of the picture and how much it matters.
struct Sample {
    Channels colour;
    std::int64_t weight;
};

struct Average {
    std::array<std::int64_t, CHANNEL_COUNT> sums{};
    std::int64_t weight = 0;

    void add(const Sample& sample) {
        for (int c = 0; c < CHANNEL_COUNT; ++c)
            sums[c] += sample.colour[c] * sample.weight;
        weight += sample.weight;
    }

    // Rounds to the nearest whole: a sum of 11 with a weight of 4 gives (11 + 2) / 4 = 3. The
    // weight must not be 0.
    Channels colour() const {
        Channels mean{};
        for (int c = 0; c < CHANNEL_COUNT; ++c)
            mean[c] = static_cast<int>((sums[c] + weight / 2) / weight);
        return mean;
    }
};

/// Near-equal colours count as one. Weight grows more slowly than area, or a sky would take a jewel's colours.
std::vector<Sample> samplesOf(const Bitmap& bitmap) {
    // Drops the two lowest bits of blue, green and red, so that 200 to 203 share a bin. Alpha
    // stays whole, which keeps opaque pixels out of translucent bins.
    constexpr std::uint32_t COARSE = 0xfffcfcfc;
    std::unordered_map<std::uint32_t, Average> bins;
    for (const auto pixel : bitmap.pixels)
        if (pixel != 0) bins[pixel & COARSE].add({channelsOf(pixel), 1});

    std::vector<Sample> samples;
    for (const auto& [key, bin] : bins) {
        const auto area = static_cast<double>(bin.weight);
        // The area to the power of 3/4: 16 pixels weigh 8, and 10000 weigh 1000. A single pixel
        // still weighs 1, so no sample is without weight.
        samples.push_back({bin.colour(), std::llround(std::sqrt(area * std::sqrt(area)))});
    }
    return samples;
}

/// Samples that one colour is to stand for.
struct Cluster {
    // A view into the vector that paletteFor() holds. Splitting reorders that stretch in place, so
    // the vector must neither be resized nor go away while clusters exist.
    std::span<Sample> samples;
    Channels mean{};
    std::int64_t error = 0;
    int widestChannel = 0;

    explicit Cluster(std::span<Sample> members) : samples(members) {
        Average average;
        for (const Sample& sample : samples)
            average.add(sample);
        mean = average.colour();

        std::array<std::int64_t, CHANNEL_COUNT> spread{};
        for (const Sample& sample : samples) {
            for (int c = 0; c < CHANNEL_COUNT; ++c)
                spread[c] += sample.weight * (sample.colour[c] - mean[c]) * (sample.colour[c] - mean[c]);
            error += sample.weight * difference(sample.colour, mean);
        }
        widestChannel = static_cast<int>(std::ranges::max_element(spread) - spread.begin());
    }

    /// Returns the samples that lie on the other side of the mean.
    Cluster split() {
        const auto value = [this](const Sample& sample) { return sample.colour[widestChannel]; };
        // The rounded mean can equal the largest value, which would leave the upper side empty.
        // For 10 and 11 of equal weight the mean is 11, so the cut is lowered to 10 and each side
        // gets one. This needs an error above 0, which paletteFor() checks first.
        const int cut = std::min(mean[widestChannel], value(std::ranges::max(samples, {}, value)) - 1);
        // Kept here because `samples` already ends at `upper` when the second cluster is built.
        const auto end = samples.end();
        const auto upper = std::partition(samples.begin(), end, [&](const Sample& s) { return value(s) <= cut; });
        *this = Cluster({samples.begin(), upper});
        return Cluster({upper, end});
    }
};

/// An opaque colour is only ever matched with an opaque one.
std::size_t nearest(std::span<const Channels> palette, const Channels& colour) {
    std::size_t best = 0;
    int least = std::numeric_limits<int>::max();
    for (std::size_t i = 0; i < palette.size(); ++i) {
        if ((palette[i][ALPHA] == OPAQUE) != (colour[ALPHA] == OPAQUE)) continue;
        if (const int error = difference(palette[i], colour); error < least) {
            least = error;
            best = i;
        }
    }
    return best;
}

/// Splits the worst cluster until the palette is full, then lets each colour drift to the middle of its samples.
std::vector<Channels> paletteFor(std::vector<Sample> samples) {
    // The two kinds start in separate clusters and splitting never mixes them, so a mean has an
    // alpha of exactly 255 or of 254 at most.
    const auto faint =
        std::partition(samples.begin(), samples.end(), [](const Sample& s) { return s.colour[ALPHA] == OPAQUE; });
    std::vector<Cluster> clusters;
    for (const auto part : {std::span(samples.begin(), faint), std::span(faint, samples.end())})
        if (!part.empty()) clusters.emplace_back(part);
    while (!clusters.empty() && clusters.size() < VISIBLE_COLOURS) {
        Cluster& worst = *std::ranges::max_element(clusters, {}, &Cluster::error);
        // When even the worst cluster has no error, each holds a single colour and further splits
        // would gain nothing.
        if (worst.error == 0) break;
        clusters.push_back(worst.split());
    }

    // The clear entry comes first, which together with the 255 clusters makes 256, as many as a
    // byte can index.
    std::vector<Channels> palette{Channels{}};
    for (const Cluster& cluster : clusters)
        palette.push_back(cluster.mean);
    for (int round = 0; round < REFINEMENTS; ++round) {
        std::vector<Average> averages(palette.size());
        for (const Sample& sample : samples)
            averages[nearest(palette, sample.colour)].add(sample);
        // Entry 0 stays clear even if faint samples fall to it. An entry that no sample chose
        // keeps its colour, since it has no average.
        for (std::size_t i = 1; i < palette.size(); ++i)
            if (averages[i].weight > 0) palette[i] = averages[i].colour();
    }
    return palette;
}

/// Hands each pixel's error on to its neighbours, in Floyd and Steinberg's shares. Part of it is dropped on the way,
/// which keeps flat fills free of speckles.
class Dither {
public:
    // Pixel x has its cell at x + 1. The spare cells at both ends take what is passed beyond the
    // edges, so spread() needs no checks.
    explicit Dither(int width) : _row(width + 2), _below(width + 2) {}

    Channels wanted(int x, Channels colour) const {
        const bool isOpaque = colour[ALPHA] == OPAQUE;
        for (int c = 0; c < CHANNEL_COUNT; ++c)
            colour[c] = std::clamp(colour[c] + _row[x + 1][c] / DIVISOR, 0, OPAQUE);
        // Passed-on error must not move a pixel between opaque and translucent, or nearest() would
        // search the wrong kind.
        colour[ALPHA] = isOpaque ? OPAQUE : std::min(colour[ALPHA], OPAQUE - 1);
        return colour;
    }

    void spread(int x, const Channels& wanted, const Channels& got) {
        for (int c = 0; c < CHANNEL_COUNT; ++c) {
            const int error = wanted[c] - got[c];
            _row[x + 2][c] += 7 * error;
            _below[x][c] += 3 * error;
            _below[x + 1][c] += 5 * error;
            _below[x + 2][c] += error;
        }
    }

    void nextRow() {
        std::swap(_row, _below);
        std::ranges::fill(_below, Channels{});
    }

private:
    /// The shares add up to 16.
    static constexpr int DIVISOR = 19;
    std::vector<Channels> _row, _below;
};

} // namespace

Indexed Indexed::of(const Bitmap& bitmap, Dithering dithering) {
    const auto palette = paletteFor(samplesOf(bitmap));
    Indexed result{bitmap.width, bitmap.height, {}, std::vector<std::uint8_t>(bitmap.pixels.size())};
    for (const Channels& colour : palette)
        result.colours.push_back(pixelOf(colour));

    // Remembers the entry found for each wanted colour, so that the palette is searched once per
    // colour and not once per pixel.
    std::unordered_map<std::uint32_t, std::uint8_t> matches;
    Dither dither(bitmap.width);
    for (int y = 0; y < bitmap.height; ++y, dither.nextRow()) {
        for (int x = 0; x < bitmap.width; ++x) {
            // Its index is 0 already. It also takes up no error and hands none on.
            if (bitmap.at(x, y) == 0) continue;
            const Channels wanted = dither.wanted(x, channelsOf(bitmap.at(x, y)));
            const auto [match, isNew] = matches.try_emplace(pixelOf(wanted));
            if (isNew) match->second = static_cast<std::uint8_t>(nearest(palette, wanted));
            result.indices[static_cast<std::size_t>(y) * bitmap.width + x] = match->second;
            // With dithering off the rows stay at zero, and wanted() returns each pixel's own
            // colour.
            if (dithering == Dithering::On) dither.spread(x, wanted, palette[match->second]);
        }
    }
    return result;
}

} // namespace baker
