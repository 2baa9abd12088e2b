/*
 * Checks how atlases are built from pairs of descriptions and pictures, and how textures, symbols
 * and layout records are then looked up in them. The fixture serves the same three atlases at two
 * scales, and load() builds a depositary, records how its loading ended and returns it once the
 * frames have passed. Tests change the host or add files first, then compare the recorded events
 * with what the depositary answers. The last two tests cover description scaling and compressed
 * textures without a run.
 */
#include "framework/depositary/CompressedTexture.h"
#include "framework/depositary/Definitions.h"
#include "framework/depositary/TestDepositaries.h"

#include <pugixml.hpp>

namespace framework {
namespace {

// Holds one symbol, img, whose pixel at (1, 1) is expected to be red.
constexpr const char* RED_DOT_SHEET = "<symbols><bitmap symbol='img'>5a544558 0200 0200 03 ff0000ff</bitmap></symbols>";

/// Three atlases on file. At full scale their pictures are 16, 32 and 64 wide.
class AtlasDepositaryTest : public testing::Test {
protected:
    AtlasDepositaryTest() {
        // The number beside a name comes back as the texture's width, so a test can tell which
        // atlas answered. Other is in two atlases on purpose, as 9 and as 8.
        run.serve("1.xml", regions({{"WalkB", 2}, {"Walka", 1}, {"Other", 9}}));
        run.serve("2.xml", regions({{"WalkC", 3}, {"Other", 8}}));
        run.serve("3.xml", regions({{"Last", 33}}));
        for (int number = 1; number <= 3; ++number) {
            run.serve("x2/" + std::to_string(number) + ".png", plain({8 << number, 4}));
            // The half-scale pictures are 8, 16 and 32 wide. The refusal limits in the tests below
            // are chosen against these widths.
            run.serve("x1/" + std::to_string(number) + ".png", plain({4 << number, 2}));
        }
        run.start();
    }

    // Loading does not end inside the constructor, so listeners added right after it still hear
    // the result. Events pile up in the run over several calls unless takeEvents() empties them.
    std::shared_ptr<TestAtlases> load(std::vector<std::string> descriptions = {"1.xml", "2.xml", "3.xml"},
                                      std::vector<TestAtlases::Picture> pictures = {"@/1.png", "@/2.png", "@/3.png"},
                                      AtlasExtras extras = {}) {
        auto atlases = std::make_shared<TestAtlases>(std::move(descriptions), std::move(pictures), std::move(extras));
        EXPECT_FALSE(atlases->completed());
        run.hear(*atlases, {engine::COMPLETE});
        atlases->addEventListener(atlases->LOAD_FAILED, &run.listener, [this](const LoadFailedEvent& event) {
            run.events.push_back("failed " + event.path);
        });
        run.settle();
        return atlases;
    }

    FrameworkRun run;
};

TEST_F(AtlasDepositaryTest, APrefixIsServedByTheFirstAtlasThatHasIt) {
    const auto atlases = load();
    EXPECT_THAT(run.events, ElementsAre("complete"));
    // Walka comes before WalkB although it is listed second, so the order ignores case, while the
    // prefix itself does not. WalkC is missing because the search stops at the first atlas with a
    // match.
    EXPECT_THAT(widthsOf(atlases->getTextures("Walk")), ElementsAre(1, 2));
    EXPECT_THAT(widthsOf(atlases->getTextures("WalkC")), ElementsAre(3));
    EXPECT_THAT(atlases->getTextures("walk"), IsEmpty());
    EXPECT_EQ(atlases->getTexture("Other")->width(), 9);
    // A single texture needs its full name; a prefix is not enough.
    EXPECT_EQ(atlases->getTexture("Walk"), nullptr);
}

TEST_F(AtlasDepositaryTest, ARefusedTextureRebuildsEverythingAtHalfScale) {
    // Only the 64 wide picture is over the limit, yet the two that fit are rebuilt as well, so
    // that the atlases share one scale.
    run.host.refuseTextures([](platform::Size size) { return size.width > 32; });
    const auto atlases = load();
    EXPECT_THAT(run.events, ElementsAre("complete"));
    EXPECT_TRUE(atlases->isRebuild());
    ASSERT_EQ(atlases->getAtlases().size(), 3U);
    for (const auto& atlas : atlases->getAtlases())
        EXPECT_EQ(atlas.texture()->scale(), 0.5);
    EXPECT_EQ(atlases->getTexture("Last")->width(), 33) << "the size in points stays";
}

TEST_F(AtlasDepositaryTest, ThereIsNoSecondRebuild) {
    // At full scale the 32 wide picture is refused. At half scale the widths are 8, 16 and 32, so
    // the third is refused again and the load fails.
    run.host.refuseTextures([](platform::Size size) { return size.width > 16; });
    EXPECT_FALSE(load()->completed());
    EXPECT_THAT(run.events, ElementsAre("failed x1/3.png"));
}

TEST_F(AtlasDepositaryTest, AnyFileThatCannotBeUsedFailsTheLoadByName) {
    run.serve("broken.xml", "<atlas>");
    run.serve("broken.png", "no picture");
    run.serve("broken.atf", "ZTEX");
    run.serve("bare.symbols", "<symbols/>");
    const std::array<const char*, 3> cases[] = {
        {"2.xml", "@/absent.png", "x2/absent.png"}, {"absent.xml", "@/2.png", "absent.xml"},
        {"broken.xml", "@/2.png", "broken.xml"},    {"2.xml", "broken.png", "broken.png"},
        {"2.xml", "broken.atf", "broken.atf"},      {"2.xml", "bare.symbols", "bare.symbols"},
        {"2.xml", "strange.bmp", "strange.bmp"}};
    // The first atlas is sound in each case, so the named culprit is the only cause of failure and
    // Other can still be found. At full scale "@/" stands for "x2/"; a path without it is used as
    // written.
    for (const auto& [description, picture, culprit] : cases) {
        const auto atlases = load({"1.xml", description}, {"@/1.png", picture});
        EXPECT_THAT(run.takeEvents(), ElementsAre(std::string("failed ") + culprit));
        EXPECT_NE(atlases->getTexture("Other"), nullptr) << "what was built still answers";
    }
}

TEST_F(AtlasDepositaryTest, EmbeddedAtlasesComeFirstAndOnlyImagesFollowTheScale) {
    // In this smaller window "@/" leads to the x1 files.
    run.host.resize({400, 300});
    const platform::Picture picture = plain({300, 2});
    const platform::Bytes packed = CompressedTexture::pack(picture);
    run.host.setFile("x1/a.atf", packed);
    run.serve("x1/a.symbols", RED_DOT_SHEET);

    // Descriptions and pictures are paired in order, embedded ones apart from files. The pair with
    // "<broken" and the spare description are dropped without failing the load, which leaves three
    // embedded atlases and then three from files. Of these only the PNG has scale 0.5.
    const auto atlases =
        load({"1.xml", "2.xml", "3.xml", regions({{"Other", 4}}), "<broken", "<a/>", "<a/>", "unpaired"},
             {"@/1.png", "@/a.atf", "@/a.symbols", picture, picture, EmbeddedCompressedTexture{packed},
              EmbeddedPixels{picture.size(), picture.pixels()}});
    EXPECT_THAT(run.events, ElementsAre("complete"));
    std::vector<double> scales;
    for (const auto& atlas : atlases->getAtlases())
        scales.push_back(atlas.texture()->scale());
    EXPECT_THAT(scales, ElementsAre(1, 1, 1, 0.5, 1, 1));
    EXPECT_EQ(atlases->getTexture("Other")->width(), 4);
}

TEST_F(AtlasDepositaryTest, TheFirstSymbolSheetThatLoadsJoinsTheProgramsOwn) {
    run.serve("sheet", RED_DOT_SHEET);
    // Three loads, one event each: no path can be loaded, a symbol uses itself, and finally the
    // first two paths are passed over in favour of the third. A bad structure given in code is
    // reported as "test".
    load({}, {}, {.structurePaths = {"absent"}});
    load({}, {}, {.structure = "<symbols><use symbol='Self'/></symbols>"});
    const auto atlases = load({}, {}, {.structurePaths = {"absent", "1.xml", "sheet"}});
    EXPECT_THAT(run.events, ElementsAre("failed absent", "failed test", "complete"));

    // Only the part after the last dot is looked up.
    EXPECT_EQ(pixelAt(atlases->getBitmapDataByName("some.package.img").value(), 1, 1), RED);
    EXPECT_NE(Definitions::getInstance().create("img"), nullptr);
    EXPECT_NE(atlases->getDisplayObjectByName("AssetCloseButton"), nullptr);
    EXPECT_EQ(atlases->getDisplayObjectByName("Absent"), nullptr);
    // The same texture object is returned both times, not a new rendering.
    EXPECT_EQ(atlases->getTextureByInstanceName("img"), atlases->getTextureByInstanceName("img"));
}

TEST_F(AtlasDepositaryTest, ALayoutTableHidesTheSymbols) {
    EXPECT_TRUE(load({}, {})->getVirtualDisplayObjectByName("AssetItem"));

    // With a table given, records come from it alone and AssetItem is no longer found among the
    // symbols.
    const auto atlases = load({}, {}, {.layoutTable = R"({"Menu": {"x": 3}})"});
    EXPECT_EQ(atlases->getVirtualDisplayObjectByName("Menu")->x(), 3);
    EXPECT_FALSE(atlases->getVirtualDisplayObjectByName("AssetItem"));

    // Generating also replaces the depositary's own table, so Menu is gone afterwards. An unknown
    // name is left out, and the text can be given to another depositary.
    const std::string table = atlases->generateVirtualStructure({"Absent", "AssetItem"});
    EXPECT_FALSE(atlases->getVirtualDisplayObjectByName("Menu"));
    const auto copy = load({}, {}, {.layoutTable = table});
    EXPECT_EQ(copy->getVirtualDisplayObjectByName("AssetItem")->className(), "AssetItem");
    EXPECT_FALSE(copy->getVirtualDisplayObjectByName("Absent"));
}

// 33 * 0.5 is 16.5. A value that is no number becomes NaN, a missing frame size is written as 0,
// and the name stays 7 although it looks like a number.
TEST(AtlasDescription, IsScaledInACopy) {
    const Xml original = parseXml("<a><SubTexture name='7' x='33' y='no'/></a>");
    const Xml scaled = TestAtlases::scaleXML(original, 0.5);
    const pugi::xml_node region = scaled->child("a").first_child();
    EXPECT_STREQ(region.attribute("x").value(), "16.5");
    EXPECT_STREQ(region.attribute("y").value(), "NaN");
    EXPECT_STREQ(region.attribute("frameWidth").value(), "0");
    EXPECT_STREQ(region.attribute("name").value(), "7");
    EXPECT_STREQ(original->child("a").first_child().attribute("x").value(), "33");
}

// The 600 by 3 pixels take 7200 bytes unpacked. The clear half shows that transparency is kept,
// and the loss of a single byte must be noticed.
TEST(CompressedTextures, SurviveTheRoundTripButNoDamage) {
    const platform::Picture picture = halves({600, 3}, RED, CLEAR);
    platform::Bytes packed = CompressedTexture::pack(picture);
    EXPECT_LT(packed.size(), 100U);
    EXPECT_THAT(CompressedTexture::unpack(packed).pixels(), testing::ElementsAreArray(picture.pixels()));
    packed.pop_back();
    EXPECT_THROW(CompressedTexture::unpack(packed), std::invalid_argument);
}

} // namespace
} // namespace framework
