/*
 * Checks how the games list is loaded, compared and stored. A load updates the stored games: those
 * no longer offered for this platform go, and unknown ones are added and count as new until
 * cleared, except on the first run. Notices are due for new games and for a newer version of this
 * game, and are posted when the player leaves. When a fresh run gets no usable list, an embedded
 * one of 20 games takes its place.
 */
#include "framework/extensions/GamesList.h"

#include <nlohmann/json.hpp>

namespace framework {
namespace {

/// The stored games' ids, with a star on each new one.
Texts storedIds() {
    Texts ids;
    for (const auto& game : gamesList().games())
        ids.push_back(game.id() + (game.active ? "" : "*"));
    return ids;
}

TEST(MoreGames, AGameIsNewWhenItIsFirstListedAfterTheFirstRun) {
    FrameworkRun run(Edition::Android);
    startWithGames(run, listed("a") + listed("b") + listed("c", "1", "ios"));
    // The last entry comes first, and c is left out for having no android part.
    EXPECT_THAT(storedIds(), ElementsAre("b", "a"));
    run.host.setActive(false);
    EXPECT_THAT(run.takeCalls(), IsEmpty());

    const std::string later = listed("d") + listed("a", "1", "web") + listed("b");
    startWithGames(run, later);
    startWithGames(run, later);
    // The star on d survives another start with the same list; clearing takes it off, and that
    // lasts over a start too. The game a is gone, being listed for the web only.
    EXPECT_THAT(storedIds(), ElementsAre("b", "d*"));
    gamesList().clearNewGamesNotifications();
    startWithGames(run, later);
    EXPECT_THAT(storedIds(), ElementsAre("b", "d"));
}

TEST(MoreGames, ComparesVersionsPartByPart) {
    // Parts compare as numbers, so 1.10 is above 1.9. Parts beyond the length of the own version
    // are ignored (1.0 against 1.0.1), an empty version is not newer, and the x does not stop the
    // comparison, which the last part then decides.
    const struct {
        const char* own;
        const char* listed;
        bool isNewer;
    } cases[] = {{"1.1.9", "1.2.0", true}, {"1.9", "1.10", true}, {"1.1.0", "1.0.5", false},
                 {"1.0", "1.0.1", false},  {"1.0.0", "", false},  {"1.0.0", "1.x.1", true}};
    FrameworkRun run(Edition::Android);
    for (const auto& c : cases) {
        run.version = c.own;
        startWithGames(run, listed(OWN_ID, c.listed));
        EXPECT_EQ(gamesList().isUpdateNotification(), c.isNewer) << c.own << " against " << c.listed;
    }
}

TEST(MoreGames, LeavingDuringALoadPostsTheNoticesOnceAfterIt) {
    FrameworkRun run(Edition::Android);
    startWithGames(run, listed(OWN_ID));
    run.serve(GAMES_URL, "<games>" + listed(OWN_ID, "2") + listed("a") + listed("b") + "</games>");
    run.hear(gamesList(), {Events::NOTIFICATION});
    run.host.requests().clear();
    run.host.holdFile(GAMES_URL);

    run.host.setActive(true);
    EXPECT_THAT(run.host.requests(), IsEmpty()) << "the last update is less than a second old";
    run.host.wait(1);
    // Four switches during one load make a single request, and leaving in the meantime posts
    // nothing yet.
    for (const bool active : {true, false, true, false})
        run.host.setActive(active);
    EXPECT_EQ(run.host.requests().size(), 1U);
    EXPECT_THAT(run.takeCalls(), IsEmpty());

    run.host.releaseFile(GAMES_URL);
    run.host.wait(2);
    run.host.setActive(true);
    run.settle();
    // The 2 counts the new games a and b; the 3 adds the update of this game.
    EXPECT_THAT(run.takeCalls(), ElementsAre("notifications.post notifications_new_games New Games 2",
                                             "notifications.post notifications_new_game_version Game is Updated. 3"));
    EXPECT_THAT(run.events, ElementsAre("notifications"));
}

TEST(MoreGames, AnythingButAGamesListIsALoadError) {
    // In order: cut-off XML, a page with another root, nothing at all, and a well-formed list that
    // holds 200,000 spaces and no game.
    const std::string replies[] = {"<games><game>", "<html><game><id>x</id><web/></game></html>", "",
                                   "<games>" + std::string(200'000, ' ') + "</games>"};
    for (const std::string& reply : replies) {
        FrameworkRun run;
        run.serve(GAMES_URL, reply);
        run.start();
        EXPECT_TRUE(gamesList().initialized());
        EXPECT_EQ(gamesList().games().size(), 20U) << "the embedded list stands in for " << reply.substr(0, 20);
    }
}

TEST(MoreGames, ADamagedRecordIsReadAsFarAsItGoes) {
    FrameworkRun run(Edition::Android);
    startWithGames(run, listed("a"));
    // Three kinds of damage: a number in place of a record, XML that does not parse, and an index
    // that is text. Only a can be read, and with no stored mark of having been seen it counts as
    // new.
    addons().setLocalStore("games",
                           {{"x", 3}, {OWN_ID, {{"xml", "<"}}}, {"a", {{"xml", listed("a")}, {"index", "first"}}}});
    EXPECT_THAT(storedIds(), ElementsAre("a*"));
    EXPECT_FALSE(gamesList().isUpdateNotification());
    gamesList().clearNewGamesNotifications();
    EXPECT_EQ(gamesList().amount_notifications(), 0U);
}

TEST(MoreGames, ADefaultBuildNeverTouchesTheNetwork) {
    // Empty settings name no server, yet loading still completes, without a single request.
    FrameworkRun run({.settings = {}});
    run.start();
    EXPECT_TRUE(gamesList().initialized());
    EXPECT_THAT(run.host.requests(), IsEmpty());
}

} // namespace
} // namespace framework
