/*
 * Runs the downloader against a server in the same thread, so nothing moves unless both are polled
 * in turn. Answers are collected as a name with the body or the word failed, in order of arrival.
 * The last test follows an analytics event from the headless host to the same server.
 */
#include "platform/native/Downloader.h"

#include "platform/headless/HeadlessHost.h"
#include "support/LoopbackServer.h"

#include <gmock/gmock.h>

#include <thread>

namespace platform {
namespace {

class DownloaderTest : public testing::Test {
protected:
    void start(Downloader& downloader, const std::string& name, const std::string& address) {
        // The name is captured by value, since the callback runs after start has returned.
        downloader.start(address, [this, name](const std::optional<Bytes>& body) {
            answers.push_back(name + ": " + std::string(body ? asText(*body) : "failed"));
        });
    }

    // The count must not exceed the downloads started, or the loop never ends.
    void runUntil(std::size_t answerCount, Downloader& downloader) {
        while (answers.size() < answerCount) {
            server.poll();
            downloader.poll();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    LoopbackServer server;
    std::vector<std::string> answers;
};

TEST_F(DownloaderTest, OnlyAGoodReplyOfBoundedSizeGetsThrough) {
    server.serve("/good", "hello");
    server.serve("/moved", "", "302 Found\r\nLocation: /good");
    server.serve("/missing", "a page that says so", "404 Not Found");
    server.serve("/circle", "", "302 Found\r\nLocation: /circle");
    server.serve("/local", "", "302 Found\r\nLocation: file:///etc/passwd");
    // One byte more than the limit allows.
    server.serve("/huge", std::string(DOWNLOAD_SIZE_LIMIT + 1, 'x'));

    Downloader downloader;
    for (const std::string name : {"good", "moved", "missing", "circle", "local", "huge"})
        start(downloader, name, server.address() + '/' + name);
    // This server is a temporary and gone after the statement, so its address leads to nobody.
    start(downloader, "dead", LoopbackServer().address());
    // Not even a hopeless download may answer from within start; callbacks wait for the polling.
    EXPECT_TRUE(answers.empty());

    runUntil(7, downloader);
    EXPECT_THAT(answers,
                testing::UnorderedElementsAre("good: hello", "moved: hello", "missing: failed", "circle: failed",
                                              "local: failed", "huge: failed", "dead: failed"));
}

TEST_F(DownloaderTest, ASilentServerHoldsNothingUpAndTimesOut) {
    server.serve("/good", "hello");
    Downloader downloader(1000);
    start(downloader, "silent", server.address() + "/silent");
    start(downloader, "good", server.address() + "/good");
    runUntil(2, downloader);
    // The order matters here: the silent download was started first, yet the good one is answered
    // before it fails.
    EXPECT_THAT(answers, testing::ElementsAre("good: hello", "silent: failed"));
}

TEST_F(DownloaderTest, AnalyticsGoOutEncodedAndOnlyWhenConfigured) {
    // Without a configured server there is no analytics service at all, even with the network on.
    EXPECT_EQ(HeadlessHost({.settings = Settings(), .network = true}).services().analytics, nullptr);

    HeadlessHost host(
        {.settings = {.analyticsServer = server.address() + "/event", .analyticsAccount = "A-1"}, .network = true});
    host.services().analytics->trackEvent("game_1.0", "open a&b=c");
    // The host's frames send the request and the poll receives it, so both have to take turns.
    while (server.requests.empty()) {
        host.frames();
        server.poll();
    }
    // The space, ampersand and equals sign of the action are escaped as %20, %26 and %3D, or they
    // would split it into further parameters.
    EXPECT_EQ(server.requests.front(), "/event?account=A-1&category=game_1.0&action=open%20a%26b%3Dc");
}

} // namespace
} // namespace platform
