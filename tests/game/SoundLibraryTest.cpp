/*
 * Checks the sound library that ships with the game, first entry by entry and then in use. The
 * first tests parse the file, compare its names with the expected ones and decode each entry to
 * look at its loudness and its ends. The last one plays a crowded battle and measures the mixed
 * output, because sounds that are fine alone can still add up to clipping.
 */
#include "engine/audio/SoundLibrary.h"

#include "engine/audio/VorbisDecoder.h"
#include "platform/native/Files.h"
#include "support/TestLevel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace game {
namespace {

constexpr int FULL_SCALE = 32767;

platform::Bytes shippedSoundFile() {
    // A missing file makes value() throw, so the test fails at once.
    return platform::readFile(platform::programFolder() / "dep/snd/sounds.library").value();
}

std::vector<std::int16_t> samplesOf(const engine::SoundLibrary::Entry& entry) {
    engine::VorbisDecoder decoder(entry);
    // The decoder is asked for single samples, so the frame count is multiplied by the channels:
    // 100 stereo frames are 200 samples.
    const auto samples = decoder.decode(entry.sampleFrames * entry.format.channels);
    return {samples.begin(), samples.end()};
}

// The samples must not be empty, since both ends of the range are dereferenced. Negating a 16-bit
// -32768 is done in int and gives 32768 without overflow.
template <class Sample>
double peakOf(std::span<const Sample> samples) {
    const auto [lowest, highest] = std::minmax_element(samples.begin(), samples.end());
    return std::max<double>(-*lowest, *highest);
}

TEST(ShippedSounds, EveryIdIsThereWithinThreeMegabytes) {
    std::set<std::string> wanted{"AssetMusicMenu", "AssetMusicGame"};
    // Numbers below 10 get a leading zero. With 5 and 35 left out, 45 effects and 2 pieces of
    // music are wanted.
    for (int n = 1; n <= 47; ++n)
        if (n != 5 && n != 35) wanted.insert((n < 10 ? "AssetSound0" : "AssetSound") + std::to_string(n));

    const platform::Bytes file = shippedSoundFile();
    const auto library = engine::SoundLibrary::parse(file).value();
    std::set<std::string> names;
    for (const auto& entry : library.entries)
        names.insert(entry.name);
    // Comparing whole sets refuses an extra sound as well as a missing one.
    EXPECT_EQ(names, wanted);
    EXPECT_LE(file.size(), 3'000'000U);
}

TEST(ShippedSounds, NoneIsSilentOrClippedAndNoneClicks) {
    const auto library = engine::SoundLibrary::parse(shippedSoundFile()).value();
    for (const auto& entry : library.entries) {
        SCOPED_TRACE(entry.name);
        const std::vector<std::int16_t> decoded = samplesOf(entry);
        const std::span<const std::int16_t> samples = decoded;
        EXPECT_GT(peakOf(samples), 0.05 * FULL_SCALE);
        EXPECT_LT(peakOf(samples), 0.75 * FULL_SCALE);

        if (entry.name.starts_with("AssetMusic")) {
            // At least one minute of music.
            EXPECT_GE(entry.sampleFrames, 60U * entry.format.sampleRate);
            // The left channel's last sample leads into its first, and the music does not die away before it.
            EXPECT_NEAR(samples[samples.size() - 2], samples[0], 0.01 * FULL_SCALE);
            EXPECT_GT(peakOf(samples.last(4096)), 0.01 * FULL_SCALE);
        } else {
            // An effect must begin and end near zero, within about 163 of 32767, as a jump there
            // is heard as a click.
            EXPECT_LT(std::max(peakOf(samples.first(8)), peakOf(samples.last(8))), 0.005 * FULL_SCALE);
        }
    }
}

TEST(ShippedSounds, ABusyBattleDoesNotClip) {
    test::TestLevel level{.enemies = {}};
    // Each column gets b_1 to b_6 once. Column 5 starts with b_1 and column 7 with b_3, so equal
    // towers do not stand side by side.
    for (const int col : {5, 7})
        for (int row = 1; row <= 6; ++row)
            level.towers.push_back({"b_" + std::to_string(1 + (row + col) % 6), {row, col}});
    for (const char* id : {"e_2_01", "e_2_02", "e_3_01", "e_3_03", "e_4_01", "e_4_02", "e_4_03", "e_5_01", "e_5_03"})
        for (const char* side : {"left", "right"})
            level.enemies.push_back({id, side, 6, 0, 1300});

    test::Battle battle(level, {.host = {.mixSound = true}});
    // Drops what was played while the battle was being set up, so only the fight counts below.
    battle.host().sounds().clear();
    battle.wait(25);
    const std::vector<float> mix = battle.host().takeMixedSound();
    const std::set heard(battle.host().sounds().begin(), battle.host().sounds().end());
    // The set folds repeats, so this asks for twelve different sounds.
    EXPECT_GE(heard.size(), 12U);
    // The lower bound shows that the mix really holds sound; without it silence would pass as
    // unclipped.
    EXPECT_GT(peakOf<float>(mix), 0.2);
    EXPECT_LT(peakOf<float>(mix), 1);
    RecordProperty("peak", std::to_string(peakOf<float>(mix)));
}

} // namespace
} // namespace game
