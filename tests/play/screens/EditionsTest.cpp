/*
 * Walks through the screens of each edition and compares what the link buttons do with a table of
 * expected outcomes. A row of the table becomes one test, which goes from the menu to the credits,
 * the map and a level that is lost, restarted and won. On the way expectLinks() presses the
 * buttons, and outcomeOfPressing() turns the calls that reach the host into a word or a link.
 */
#include "play/screens/Visitor.h"

#include <map>

namespace test {
namespace {

using platform::Edition;

/// What each link button of a screen does: "hidden", "nothing", or the call that a press makes.
using Links = std::map<std::string, std::string>;

struct EditionLinks {
    const char* name;
    Edition edition;
    std::string moreGames;
    std::string topScore;
    std::string walkthrough;
};

std::string outcomeOfPressing(Visitor& player, const std::string& button) {
    if (!player.find(button)) return "hidden";
    // This reading is thrown away. It takes earlier calls with it, so that those read below come
    // from this press alone.
    player.state();
    player.press(button);
    player.wait(0.2);
    std::string outcome;
    for (const auto& call : player.state().calls) {
        // Appends instead of assigning, so a page opened twice gives its link twice over and fails
        // the comparison.
        if (call.front() == "openLink" || call.front() == "navigateTo") outcome += call.at(1);
        if (call.front() == "gameCenter.showLeaderboard") outcome += "leaderboard";
    }
    return outcome.empty() ? "nothing" : outcome;
}

void expectLinks(Visitor& player, const Links& links) {
    for (const auto& [button, outcome] : links)
        EXPECT_EQ(outcomeOfPressing(player, button), outcome) << button << " on " << playtest::formOnScreen();
}

class Editions : public testing::TestWithParam<EditionLinks> {};

TEST_P(Editions, ShowTheirOwnButtonsAndEachOpensItsPageOnce) {
    const EditionLinks& links = GetParam();
    const bool isPartner = links.edition == Edition::Partner;
    const bool isBrowser = isPartner || links.edition == Edition::Web;
    // The partner edition hides this button on the menu and the map, but keeps the logo in the
    // credits and the button on the pop-ups, where a press does nothing.
    const std::string ownMoreGames = isPartner ? "hidden" : links.moreGames;
    Visitor player(links.edition);
    const platform::Settings& settings = player.host().settings();
    const Links popUpLinks{{"Button_moreGames", links.moreGames},
                           {"Button_AppStore", isBrowser ? settings.appStoreGameLink : "hidden"},
                           {"Button_GooglePlay", isBrowser ? settings.googlePlayGameLink : "hidden"}};

    player.awaitForm("FormMenu");
    expectLinks(player,
                {{"Button_Z", ownMoreGames}, {"Button_topScore", links.topScore}, {"BtnWalk2", links.walkthrough}});
    player.go("Button_credits", "FormCredits");
    expectLinks(player, {{"Button_Logo", links.moreGames}});
    player.go("Button_Close", "FormMenu");
    player.pickSlot();
    expectLinks(player, {{"Button_MoreGames", ownMoreGames}});
    player.startLevel(1);
    expectLinks(player, {{"BtnWalk2", links.walkthrough}});
    player.lose();
    expectLinks(player, popUpLinks);
    // The restart gives a running level again, so that the pop-up for winning can be checked as
    // well as the one for losing.
    player.go("Button_Restart", "FormGame");
    player.win();
    expectLinks(player, popUpLinks);
}

// The links expected below must be those that the Visitor's host is given, or the comparisons
// fail.
const platform::Settings MADE_UP = platform::madeUpSettings();

// The last argument names the tests after their edition, so one of them ends in "/Web".
INSTANTIATE_TEST_SUITE_P(
    Screens, Editions,
    testing::Values(EditionLinks{"Desktop", Edition::Desktop, MADE_UP.appStorePublisherLink, "nothing", "hidden"},
                    EditionLinks{"Web", Edition::Web, "TO_PORTAL_BY_MORE_GAMES", "TO_GAME_SCORE",
                                 "TO_GAME_WALKTHROUGH"},
                    EditionLinks{"Partner", Edition::Partner, "nothing", "hidden", MADE_UP.partnerWalkthroughLink},
                    EditionLinks{"Ios", Edition::Ios, MADE_UP.appStorePublisherLink, "leaderboard", "hidden"},
                    EditionLinks{"Android", Edition::Android, MADE_UP.googlePlayPublisherLink, "nothing", "hidden"}),
    [](const auto& tested) { return tested.param.name; });

} // namespace
} // namespace test
