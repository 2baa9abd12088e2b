/*
 * Bakes short recipe texts through real files and checks what comes of them. Both tests use one
 * helper, which writes a recipe, runs the baker on it and hands back the library's bytes. A good
 * recipe is then read with the engine's own parser; for a broken one, the error that the baker
 * raises is the result.
 */
#include "engine/audio/SoundLibrary.h"
#include "platform/native/Files.h"
#include "sounds/Library.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace sounds {
namespace {

// The folder is new at each call, but the recipe's file has a fixed name, which the expected
// messages quote.
std::string baked(const std::string& recipes) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.path() / "a.sounds";
    EXPECT_TRUE(platform::writeFile(file, platform::toBytes(recipes)));
    bakeLibrary(folder.path() / "library", {file}, {.scoreFolder = folder.path()});
    return std::string(platform::asText(platform::readFile(folder.path() / "library").value()));
}

TEST(Recipes, GiveTheSameLibraryEveryTimeAndTheGameCanReadIt) {
    const std::string recipes = "sound Fire loudness -20 loop .5 // hiss and embers\n"
                                "  noise for .7 lowpass 900 300\n"
                                "  crackle at 0 .1 for .3 density 80\n";
    const std::string file = baked(recipes);
    // The second run bakes in another folder, so equal bytes also mean that no folder name got
    // into them.
    EXPECT_EQ(baked(recipes), file);

    const auto library = engine::SoundLibrary::parse(platform::toBytes(file)).value();
    ASSERT_EQ(library.entries.size(), 1);
    EXPECT_EQ(library.entries[0].name, "Fire");
    // The noise lasts .7 seconds, but the loop of .5 sets the length.
    EXPECT_EQ(library.entries[0].sampleFrames, RATE / 2);
}

TEST(Recipes, ABrokenOneIsNamedWithItsReason) {
    // Lines count from 1, blank ones included: the first recipe goes wrong in its third.
    const std::pair<std::string, std::string> cases[]{
        {"sound A loudness -20\n\nnoise for .1 lowpas 300", "a.sounds:3: no such option: lowpas"},
        {"sound A loudness -20\nnoise for nan", "a.sounds:2: no such option: nan"},
        {"sound A loudness -20\ntone for .1", "a.sounds:1: A: tone needs pitch"},
        {"sound A loudness -20\npluck for .1 pitch 0", "A: a string cannot have that pitch"},
        {"sound A loudness -20\nnoise for .1 lowpass 300 q 0", "A: a noise layer has a number out of range"},
        {"sound A loudness -20 loop 0\nnoise for .1", "A: a loop needs a length"},
        {"sound A loudness -20\nscore tune for 1\nnoise for .1", "A: a score must be the only layer"},
        {"sound A loudness -20\nnoise for .1\nsound A loudness -9\nnoise for .1", "a.sounds:3: A: the name is taken"},
    };
    for (const auto& test : cases)
        EXPECT_THAT([&] { baked(test.first); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(test.second)));
}

} // namespace
} // namespace sounds
