/*
 * Drives a headless host directly and checks what comes back from it. A Painter attached to the
 * host counts frames and paints a two-colour picture, which tells the passing of time apart from
 * real drawing. Load requests are only collected at first and are answered while frames are
 * played, so tests have to play frames before they look at the answers.
 */
#include "platform/headless/HeadlessHost.h"

#include "platform/native/Files.h"
#include "support/TemporaryFolder.h"

#include <GLES2/gl2.h>
#include <gmock/gmock.h>

namespace platform {
namespace {

/// Paints the top row of pixels red and the rest blue.
struct Painter : Application {
    explicit Painter(Host& machine) : host(machine) {}

    void frame(double) override { ++frames; }
    void draw() override {
        const Size size = host.window().drawableSize();
        // The previous draw leaves the scissor test on, which would confine the blue clear to the
        // top row.
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 1, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_SCISSOR_TEST);
        // GL counts rows from the bottom: in a window of 1 x 2 the top row is y = 1.
        glScissor(0, size.height - 1, size.width, 1);
        glClearColor(1, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    Host& host;
    int frames = 0;
};

TEST(HeadlessHost, MakesARealContextOnlyForAScreenshot) {
    HeadlessHost host;
    Painter painter(host);
    host.attach(painter);
    ASSERT_TRUE(host.graphics().createContext());
    host.wait(1);
    EXPECT_EQ(painter.frames, FRAME_RATE);
    // Playing frames needs no context, so none is current although createContext() returned true.
    EXPECT_FALSE(host.graphics().isCurrent());

    host.screenshot();
    host.loseContext();
    EXPECT_FALSE(host.graphics().isCurrent());
    host.restoreContext();
    host.resize({1, 2});
    const Picture shot = host.screenshot();
    // Four bytes to a pixel, top row first: red, then blue.
    EXPECT_THAT(Bytes(shot.pixels().begin(), shot.pixels().end()),
                testing::ElementsAre(255, 0, 0, 255, 0, 0, 255, 255));
}

TEST(HeadlessHost, AnswersEachRequestOnceAndLaterAndStaysInsideThePackage) {
    const TemporaryFolder folder;
    std::filesystem::create_directory(folder.path() / "package");
    writeFile(folder.path() / "package/a.txt", toBytes("inside"));
    writeFile(folder.path() / "secret.txt", toBytes("outside"));
    HeadlessHost host({.packageFolder = folder.path() / "package"});
    host.setFile("https://a.example/list", toBytes("remote"));
    host.holdFile("https://a.example/list");

    std::vector<std::string> answers;
    // The first address still matches the held file, as its query is ignored. "../secret.txt"
    // exists but lies outside the package, and "." is a folder, so both are answered without
    // bytes, like the missing file.
    for (const char* address : {"https://a.example/list?0.5", "app:/a.txt", "../secret.txt", "missing.txt", "."})
        host.loader().load(address, [&](const auto& bytes) { answers.emplace_back(bytes ? asText(*bytes) : "-"); });
    EXPECT_TRUE(answers.empty());
    host.frames(3);
    host.releaseFile("https://a.example/list");
    host.frames(3);
    EXPECT_THAT(answers, testing::ElementsAre("inside", "-", "-", "-", "remote"));
}

TEST(Random, ASeedFixesAnEvenSpreadOfNumbers) {
    Random random(1);
    // Compared exactly, so any change to the generator's arithmetic fails here.
    EXPECT_EQ(random.next(), 0.5665615751722809);
    int tenths[10] = {};
    // About 10,000 draws should land in each tenth; the bounds allow 5 percent either way.
    for (int draw = 0; draw < 100'000; ++draw)
        ++tenths[static_cast<int>(random.next() * 10)];
    EXPECT_THAT(tenths, testing::Each(testing::AllOf(testing::Gt(9500), testing::Lt(10'500))));
}

} // namespace
} // namespace platform
