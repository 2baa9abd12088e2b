/*
 * Covers vector symbols from their XML to the two things made of them: pixels and layout records.
 * Small drawings are wrapped in a symbol, created and either rasterised or described as a record.
 * The rasteriser tests compare sizes, single pixels and the summed coverage with values worked out
 * by geometry. The record tests check how loosely JSON is read, how records share their data and
 * which parts of a symbol are written into them.
 */
#include "framework/depositary/TestDepositaries.h"
#include "framework/depositary/vector/SymbolSheet.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace framework {
namespace {

// Wraps the content in a symbol named It, so content that uses It refers to itself. Both parsing
// and creation happen here, and either may throw.
VectorElementPtr clipOf(const std::string& content, const std::string& attributes = "") {
    return SymbolSheet("<symbols><clip symbol='It' " + attributes + ">" + content + "</clip></symbols>").create("It");
}

class RasteriserTest : public testing::Test {
protected:
    RasteriserTest() { run.start(); }

    static platform::Picture rasterise(const std::string& content) {
        // The position and scale on the outer clip must not show in the picture: the sizes
        // expected below are those of the content alone.
        return TestAtlases::getBitmapDataByDisplayObject(*clipOf(content, "x='50' scaleX='3'"));
    }

    /// In whole pixels.
    static double inkOf(const platform::Picture& picture) {
        // Adds up the alpha bytes, the fourth of each pixel, so a half-covered pixel counts as
        // about 0.5.
        double ink = 0;
        for (std::size_t at = 3; at < picture.pixels().size(); at += 4)
            ink += picture.pixels()[at] / 255.0;
        return ink;
    }

    FrameworkRun run;
};

TEST_F(RasteriserTest, TakesTheHintsAreaOrElseTheVisiblePixels) {
    const std::string drawing = "<rect left='-3' top='-2' width='6' height='4' fill='#FF0000'/>";
    const std::string area = "left='-10' top='-10' width='20.9' height='30'";

    const platform::Picture hinted =
        rasterise("<clip name='hint'><rect fill='#0000FF' " + area + "/></clip>" + drawing);
    // The hint's 20.9 is cut down to 20. Its corner at (-10, -10) becomes the origin, so the
    // drawing's left edge at -3 lands on column 7 and its top at -2 on row 8. The blue of the hint
    // itself is not painted.
    EXPECT_EQ(hinted.size(), (platform::Size{20, 30}));
    EXPECT_EQ(pixelAt(hinted, 6, 8), CLEAR);
    EXPECT_EQ(pixelAt(hinted, 7, 8), RED);

    // A rectangle without a fill leaves no visible pixels, so the picture shrinks to the drawing,
    // 6 * 4 = 24.
    const platform::Picture trimmed = rasterise("<rect " + area + "/>" + drawing);
    EXPECT_EQ(trimmed.size(), (platform::Size{6, 4}));
    EXPECT_EQ(inkOf(trimmed), 24);

    EXPECT_EQ(rasterise("").size(), (platform::Size{1, 1}));
}

TEST_F(RasteriserTest, CoversTheTrueAreaOfEachShape) {
    // The curve peaks at half its control height, giving 2 / 3 * 30 * 20 = 400. The stroke is 40 *
    // 6 plus two round ends, and the overlapping second line adds nothing. The last one is 10 * 20
    // at half alpha twice, about 50.
    const std::pair<const char*, double> cases[] = {
        {"<circle radius='20' fill='#000000'/>", engine::PI * 400},
        {"<path d='M 0 0 L 30 0 L 0 20 Z' fill='#000000' rotation='33'/>", 300},
        {"<path d='M -15 0 Q 0 40 15 0' fill='#000000'/>", 400},
        {"<path d='M -20 0 L 20 0 M 0 0 L 10 0' stroke='#000000' strokeWidth='6'/>", 240 + engine::PI * 9},
        {"<clip alpha='0.5' scaleY='2'><rect left='0.5' width='10' height='10' fill='#00000080'/></clip>", 50}};
    for (const auto& [shape, area] : cases) {
        const double ink = inkOf(rasterise(std::string("<rect left='-40' top='-40' width='80' height='80'/>") + shape));
        EXPECT_NEAR(ink, area, area * 0.015) << shape;
    }
}

TEST_F(RasteriserTest, PaintsGradientsAndText) {
    const platform::Picture ramp =
        rasterise("<rect width='9' height='1' fill='linear 0.5 0 8.5 0 #FF0000 #00FF00 #0000FF'/>");
    // Colours are taken at pixel centres: column 0 is at 0.5, the gradient's start, and column 4
    // at its middle. Column 6 is at (6.5 - 0.5) / 8 = 0.75, halfway between green and blue.
    EXPECT_EQ(pixelAt(ramp, 0, 0), RED);
    EXPECT_EQ(pixelAt(ramp, 4, 0), GREEN);
    EXPECT_EQ(pixelAt(ramp, 6, 0), (Rgba{0, 128, 128, 255}));

    const platform::Picture letter =
        rasterise("<text width='200' height='200' size='100' font='Arial' color='#FF0000'>O</text>");
    EXPECT_NEAR(letter.height(), 71, 3);
    EXPECT_EQ(pixelAt(letter, 4, letter.height() / 2), RED);
    EXPECT_EQ(pixelAt(letter, letter.width() / 2, letter.height() / 2), CLEAR);
}

TEST_F(RasteriserTest, AClipGivesAPictureForEachFrame) {
    const TestAtlases atlases({}, {}, {.structure = R"(<symbols><clip symbol="Grow">
        <frame><rect width="1" height="1" fill="#000000"/></frame><frame><rect width="2" height="1" fill="#000000"/></frame>
        </clip></symbols>)"});
    EXPECT_THAT(widthsOf(atlases.getTexturesByDisplayObject("Grow")), ElementsAre(1, 2));
    EXPECT_THAT(atlases.getTexturesByDisplayObject("Absent"), IsEmpty());
}

// Covers self-reference, unknown symbols, paths without a proper start, bad colours, incomplete
// gradients, and elements lacking their content. One bad element is enough to refuse the sheet.
TEST(SymbolSheets, AreRefusedWholeWhenAnythingIsWrong) {
    for (const char* content : {"<script/>", "<use symbol='It'/>", "<use symbol='Absent'/>", "<path d='L 1 1'/>",
                                "<path d='M 1'/>", "<rect fill='red'/>", "<rect fill='linear 1 #000000 #FFFFFF'/>",
                                "<button/>", "<bitmap>00</bitmap>", "<rect"}) {
        EXPECT_THROW(clipOf(content), std::invalid_argument) << content;
    }
}

VirtualDisplayObject readerOf(std::string_view text) {
    return VirtualDisplayObject::cloneByObject(std::make_shared<nlohmann::json>(nlohmann::json::parse(text)));
}

TEST(LayoutRecords, AreReadLeniently) {
    const VirtualDisplayObject top = readerOf(R"({"x": "12.5", "txt": 7, "fn": null, "ch": [
        {"n": "Twin", "x": 1, "ch": [{"n": "Grandchild"}]},
        {"n": "Twin", "x": 2, "t": 2, "ch": [{}], "ff": [
            {"class": "GlowFilter", "color": 255, "distance": 9}, {"class": "Blur"}, {},
            {"class": "DropShadowFilter", "distance": 2}]}]})");
    // Numbers may come as text and text as numbers. A missing font size reads as NaN, and a null
    // or missing text as empty.
    EXPECT_EQ(top.x(), 12.5);
    EXPECT_TRUE(std::isnan(top.fontSize()));
    EXPECT_EQ(top.text() + top.fontName() + top.fontAlign(), "7");
    EXPECT_EQ(top.childrens().size(), 2U);
    // Only direct children are searched by name, and of two with the same name the later one wins.
    EXPECT_EQ(top.getChildrenByName("Grandchild"), nullptr);

    const VirtualDisplayObject& field = *top.getChildrenByName("Twin");
    EXPECT_EQ(field.x(), 2);
    EXPECT_THAT(field.childrens(), IsEmpty());
    const std::vector<FontFilter> filters = field.fontFilters();
    // Blur and the entry without a class are skipped. A glow has no distance, so its 9 is ignored,
    // while the drop shadow keeps its 2.
    ASSERT_EQ(filters.size(), 2U);
    EXPECT_EQ(filters[0].color, 255U);
    EXPECT_EQ(filters[0].distance, 0);
    EXPECT_EQ(filters[1].distance, 2);
}

// A child record refers to its parent's JSON instead of copying it, so the change shows through.
// It also keeps that data alive after the parent is given another object.
TEST(LayoutRecords, AreSharedAndAChildOutlivesItsParent) {
    VirtualDisplayObject top = readerOf(R"({"ch": [{"n": "Child", "x": 1}]})");
    const VirtualDisplayObject child = top.childrens().front();
    (*top.object())["ch"][0]["x"] = 5;
    top.setObject(std::make_shared<nlohmann::json>());
    EXPECT_THAT(top.childrens(), IsEmpty());
    EXPECT_EQ(child.x(), 5);
}

TEST(LayoutRecords, DescribeWhatADesignerNamed) {
    const VirtualDisplayObject top(*clipOf(R"(
        <rect name="shape" width="1" height="1"/>
        <clip/>
        <clip name="turned" x="100" y="50" rotation="90" scaleX="2"><rect left="-5" top="-7" width="10" height="30"/></clip>
        <clip className="Dial"><clip name="hidden"/></clip>
        <clip name="bare"><params/><clip name="hidden"/></clip>
        <text name="label" width="40" height="20" size="13" color="#FFFFFF" align="left">a&#10;b<filter class="GlowFilter" blurX="3"/></text>
        <button name="ok"><clip/><clip/></button>)"));
    EXPECT_EQ(top.className(), "It");
    // The plain shape and the clip with neither name nor class are left out, which leaves five of
    // seven.
    ASSERT_EQ(top.childrens().size(), 5U);
    // The offsets add the unscaled content corner: 100 - 5 = 95 and 50 - 7 = 43. Width is 10 * 2 =
    // 20, and the rotation is recorded but does not swap the sizes.
    EXPECT_EQ(*top.childrens()[0].object(),
              nlohmann::json::parse(R"({"cl": "framework::MovieClip", "n": "turned", "t": 0,
        "x": 100, "y": 50, "dxX": 95, "dyY": 43, "w": 20, "h": 30, "sx": 2, "sy": 1, "r": 90, "nf": 1, "ch": [], "pr": {}})"));
    // A class name is stored as a parameter. A clip with parameters, even an empty set, does not
    // list its children.
    EXPECT_EQ(top.childrens()[1].params()->at("className"), "Dial");
    EXPECT_THAT(top.childrens()[1].childrens(), IsEmpty());
    EXPECT_THAT(top.childrens()[2].childrens(), IsEmpty());

    const VirtualDisplayObject& label = top.childrens()[3];
    EXPECT_THAT(label.className(), HasSubstr("TextField"));
    // The line feed in the sheet is turned into a carriage return.
    EXPECT_EQ(label.text(), "a\rb");
    EXPECT_EQ(label.fontColor(), 16777215);
    EXPECT_EQ(label.fontFilters().at(0).blurX, 3);
    EXPECT_EQ(top.childrens()[4].type(), VirtualDisplayObject::Type::Button);
    // A button's record has three members fewer than the fifteen of a movie clip.
    EXPECT_EQ(top.childrens()[4].object()->size(), 12U);
}

} // namespace
} // namespace framework
