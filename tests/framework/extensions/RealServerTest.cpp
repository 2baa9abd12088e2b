/*
 * Runs the game against a local HTTP server to check real requests: query encoding, pictures,
 * silent and closed connections, and status codes. Test and server share one thread, so the server
 * is polled in turn with the frames of the game inside runUntil(). Results are therefore waited
 * for there, with a limit in real time, instead of being settled.
 */
#include "framework/extensions/GamesList.h"
#include "framework/extensions/MorvaneInterstitialModule.h"
#include "framework/view/MorvaneMoreGamesSprite.h"
#include "support/LoopbackServer.h"

#include <chrono>
#include <thread>

namespace framework {
namespace {

using namespace std::chrono_literals;

/// The desktop edition, talking real HTTP to a server on this machine.
class RealServerTest : public testing::Test {
protected:
    static constexpr const char* LIST_PATH = "/api/xml/mobile/games.xml";
    static constexpr const char* PROMO_PATH = "/ads/mobile/com.test.game/promo.xml";

    bool runUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        // Gives up after 10 seconds; the last done() below then decides the result.
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            // A test may have closed the server, and the game then runs on alone.
            // serverIsAskedFor() has no such check and needs it open.
            if (server) server->poll();
            run.host.frames();
            std::this_thread::sleep_for(1ms);
        }
        return done();
    }

    bool serverIsAskedFor(const std::string& part) {
        return runUntil([&] { return testing::Matches(Contains(HasSubstr(part)))(server->requests); });
    }

    // Must stay above run, whose settings read its address while being built.
    std::optional<LoopbackServer> server{std::in_place};
    FrameworkRun run{{.settings = {.assetServer = server->address(),
                                   .analyticsServer = server->address() + "/event",
                                   .analyticsAccount = "XX-000000-1"},
                      .network = true}};
};

TEST_F(RealServerTest, TheListThePromoAndTheirPicturesArriveAndEventsGoOut) {
    const std::string picture = "<image>" + server->address() + "/picture.png</image>";
    server->serve("/event", "");
    server->serve("/picture.png", std::string(platform::asText(platform::encodePng(plain({8, 8})))));
    // The id passes through two encodings: &amp; is read as &, and a&b=c d must be escaped in the
    // analytics query, where its & and = would otherwise split the parameter.
    server->serve(LIST_PATH, "<games><game><id>a&amp;b=c d</id>" + picture +
                                 "<web><url>file:///etc/passwd</url></web></game></games>");
    server->serve(PROMO_PATH, "<p><item><version>1.1.9</version><full><web>" + picture + "</web></full></item></p>");
    run.launch();
    ASSERT_TRUE(runUntil([] { return gamesList().initialized() && addons().interstitial().isReady(); }));
    EXPECT_TRUE(serverIsAskedFor("category=com.Test.Game_web_1.1.9&action=initialized"));

    run.stage().addChild(addons().getMoreGamesForm());
    EXPECT_TRUE(serverIsAskedFor("/picture.png?0."));
    run.tap({120, 150});
    EXPECT_TRUE(serverIsAskedFor("action=moregames_click_a%26b%3Dc%20d"));
    EXPECT_THAT(run.takeCalls(), IsEmpty()) << "the list's link is no web address";
    EXPECT_THAT(run.host.logLines(), testing::Each(testing::Not(testing::ContainsRegex("127\\.0\\.0\\.1|XX-000000"))));
}

TEST_F(RealServerTest, ASilentServerHoldsNothingUpAndADeadOneLeavesTheEmbeddedList) {
    run.launch();
    run.hear(addons(), {Events::READY});
    run.hear(addons().interstitial(), {Events::INTERSTITIAL_ERROR});
    ASSERT_TRUE(serverIsAskedFor(LIST_PATH));
    run.settle();
    EXPECT_THAT(run.takeEvents(), ElementsAre("addons_ready"));
    EXPECT_FALSE(gamesList().initialized());

    // Closing the server turns the waiting requests into failures. The events were emptied above,
    // so the wait below also needs the interstitial's error.
    server.reset();
    ASSERT_TRUE(runUntil([this] { return gamesList().initialized() && !run.events.empty(); }));
    EXPECT_EQ(gamesList().games().size(), 20U);
}

TEST_F(RealServerTest, AnErrorPageIsNotTakenForTheList) {
    // The body is a well-formed list without games, so the status must rule it out; taken as the
    // list, it would not give the 20 games below.
    server->serve(LIST_PATH, "<games/>", "503 Service Unavailable");
    run.launch();
    ASSERT_TRUE(runUntil([] { return gamesList().initialized(); }));
    EXPECT_EQ(gamesList().games().size(), 20U);
}

} // namespace
} // namespace framework
