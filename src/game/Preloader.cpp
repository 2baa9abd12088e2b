/*
 * Decides when the game starts, and afterwards passes its medals, scores and links to the outside.
 * iniP() takes loaderZ() when there is a portal client, and loaderDef() when there is none or it
 * fails. Both routes wait in their own way and lead to ini(), which creates Zarnholt once. The
 * static methods work on the single instance and share what the launch leaves behind: _portal,
 * null where no client is used, and _parthner, empty outside the partner's edition.
 */
#include "game/Preloader.h"

#include "engine/Window.h"
#include "framework/extensions/MorvaneGameCenterModule.h"
#include "framework/extensions/MorvaneInterstitialModule.h"
#include "game/Zarnholt.h"
#include "platform/Address.h"
#include "platform/Settings.h"

#include <array>

namespace game {
namespace {

using framework::addons;
using platform::PortalClient;
using platform::PortalEvent;
using platform::PortalLink;

constexpr std::string_view PORTAL_GAME_ID = "keldorath";
constexpr const char* LEADERBOARD_ID = "grp.com.holbrin.keldorath.score";
constexpr const char* ACHIEVEMENT_PREFIX = "grp.com.holbrin.keldorath.medals.";
constexpr int FULL_PERCENT = 100;
constexpr double START_WITHOUT_PAGE_SECONDS = 1;
constexpr double START_WITHOUT_PORTAL_SECONDS = 30;

/// In the order of their achievement numbers and of their portal codes.
constexpr std::array<std::string_view, platform::Settings::MEDAL_COUNT> MEDALS = {Preloader::MEDAL_BEGINNING_OF_THE_WAY,
                                                                                  Preloader::MEDAL_FALLING_TOWERS,
                                                                                  Preloader::MEDAL_FIRESTORM,
                                                                                  Preloader::MEDAL_ICY_TRAP,
                                                                                  Preloader::MEDAL_HIGH_TOWER,
                                                                                  Preloader::MEDAL_REPAIR_SHOP,
                                                                                  Preloader::MEDAL_FIRST_DEFEAT,
                                                                                  Preloader::MEDAL_OGRE_ORC,
                                                                                  Preloader::MEDAL_GENERAL,
                                                                                  Preloader::MEDAL_EMPEROR,
                                                                                  Preloader::MEDAL_CROWS,
                                                                                  Preloader::MEDAL_SHEEP,
                                                                                  Preloader::MEDAL_MONUMENT,
                                                                                  Preloader::MEDAL_TURTLE,
                                                                                  Preloader::MEDAL_SNOWMAN,
                                                                                  Preloader::MEDAL_HELLO_YETTI};

const platform::Settings& publisherSettings() {
    return engine::host().settings();
}

std::string programAddress() {
    const platform::Page* page = engine::host().services().page;
    return page ? page->address() : std::string();
}

/// The page, if it offers its scripting bridge.
platform::Page* pageBridge() {
    platform::Page* page = engine::host().services().page;
    return page && page->hasBridge() ? page : nullptr;
}

/// False when the page or the portal's client failed. What they say may hold our keys, so it is not logged.
template <class Call>
bool callOutside(Call&& call) {
    // Only ServiceError is turned into false; any other exception passes through to the caller.
    try {
        call();
        return true;
    } catch (const platform::ServiceError&) {
        return false;
    }
}

/// Two listeners that the first cancellation removes together.
void awaitCancellation(PortalClient& portal) {
    // Shared, because the first listener is made before the second id is known. Both lambdas see
    // the same array, so whichever fires first finds both ids.
    const auto ids = std::make_shared<std::array<PortalClient::ListenerId, 2>>();
    for (PortalClient::ListenerId& id : *ids) {
        id = portal.addEventListener(PortalEvent::SEND_SCORE_CANCELED, [&portal, ids] {
            // A copy, since the first removal may end this very function.
            callOutside([client = &portal, both = *ids] {
                for (const PortalClient::ListenerId listener : both)
                    client->removeEventListener(listener);
            });
        });
    }
}

} // namespace

// Defined here, where Zarnholt is a complete type. The header only declares it, and a unique_ptr
// cannot destroy an incomplete type.
Preloader::Preloader() = default;
Preloader::~Preloader() = default;

// The result of callOutside is dropped, so a caller cannot tell a missing client from a failed
// call. The template can live in this source because its callers do too.
template <class Call>
void Preloader::withPortal(Call&& call) {
    if (PortalClient* portal = getInstance()._portal) callOutside([&] { call(*portal); });
}

// Start-up

void Preloader::iniP() {
    framework::MorvaneTraceModule::instance().enableCategory(framework::MorvaneTraceModule::SYSTEM);
    // On AIR the pointer stays null, which also turns later withPortal calls into no-ops.
    if (!addons().isAir()) _portal = engine::host().services().portal;
    // When loaderZ() throws partway, the listeners it has already added stay in place. Two routes
    // may then reach ini(), whose guard lets only the first one through.
    if (!_portal || !callOutside([this] { loaderZ(); })) loaderDef();
}

// On the partner's domain the page is shown the loading progress and may call "startGame";
// elsewhere the portal's client is initialised, with a timer as fallback. In both cases
// API_INITIALISED starts the game as well.
void Preloader::loaderZ() {
    const auto start = guarded(this, [this] { ini(); });
    const std::string& partnerDomain = publisherSettings().partnerDomain;
    if (platform::isWithinDomain(programAddress(), partnerDomain)) {
        _parthner = TOVRIK;
        engine::Window::getInstance().addEventListener(engine::NATIVE_FRAME, this, &Preloader::handlerProgress);
        engine::host().services().page->allowDomain(partnerDomain);
        if (platform::Page* page = pageBridge()) page->addCallback("startGame", start);
    } else {
        _portal->ini(PORTAL_GAME_ID);
        // A client whose server is down never answers, and must not keep the player from the game.
        _startAnyway.once(START_WITHOUT_PORTAL_SECONDS, start);
    }
    _portal->addEventListener(PortalEvent::API_INITIALISED, start);
}

// Runs on each native frame until loading is complete or the page fails, then removes itself.
void Preloader::handlerProgress() {
    const platform::LoadProgress load = engine::host().programLoad();
    // Rounds down: 299 of 300 gives 99, so 100 is not reported before everything is loaded. A
    // total of zero counts as 0 percent, which avoids a division by zero and keeps the wait going.
    const int percent = load.total == 0 ? 0 : static_cast<int>(load.loaded * FULL_PERCENT / load.total);
    platform::Page* page = pageBridge();
    const bool failed = page && !callOutside([&] { page->call("setPreloaderProgress", percent); });
    if (!failed && percent < FULL_PERCENT) return;

    engine::Window::getInstance().removeEventListener(engine::NATIVE_FRAME, this, &Preloader::handlerProgress);
    // A failed page hands over to loaderDef(), which waits for the load by itself. With no bridge
    // a short timer starts the game. With a working bridge nothing is done here, since the start
    // is left to the page's "startGame" or to API_INITIALISED.
    if (failed)
        loaderDef();
    else if (!page)
        _startAnyway.once(START_WITHOUT_PAGE_SECONDS, [this] { ini(); });
}

void Preloader::loaderDef() {
    engine::Window::getInstance().addEventListener(engine::NATIVE_FRAME, this, &Preloader::checkLoaded);
}

// Compares the counts directly, so 0 of 0 passes as loaded, unlike in handlerProgress().
void Preloader::checkLoaded() {
    const platform::LoadProgress load = engine::host().programLoad();
    if (load.loaded != load.total) return;
    engine::Window::getInstance().removeEventListener(engine::NATIVE_FRAME, this, &Preloader::checkLoaded);
    ini();
}

void Preloader::ini() {
    // The page, the portal and our own waits may each say "start", and more than once.
    if (_game) return;
    // Stored before handlerIni() runs, so that a second start arriving during it is already turned
    // away by the guard.
    _game = std::make_unique<Zarnholt>();
    _game->handlerIni();
}

// Without a portal onButton stays an empty function, so the host gets a message with no action.
void Preloader::showError(std::string_view message) {
    std::function<void()> onButton;
    if (getInstance()._portal) onButton = guarded(&getInstance(), [] { navigateTo(PortalLink::TO_GAME); });
    engine::host().fail(message, std::move(onButton));
}

// Editions

std::string_view Preloader::parthner() {
    return getInstance()._parthner;
}

// Works from the address at each call, so unlike parthner() it does not depend on loaderZ() having
// run.
bool Preloader::isTovrik() {
    return platform::isBelowDomain(programAddress(), publisherSettings().partnerDomain);
}

// Medals and scores

void Preloader::unlockMedal(std::string_view name) {
    // The position in MEDALS picks both the achievement number and the portal code, so reordering
    // that table would unlock the wrong medals. An unknown name gives the table's size and is
    // ignored.
    const std::size_t index = std::find(MEDALS.begin(), MEDALS.end(), name) - MEDALS.begin();
    if (index == MEDALS.size()) return;

    if (addons().isAir()) {
        // Numbers start at 1 and are padded to two digits: "Ice Trap" has index 3 and ends in
        // "04", while index 9 gives "10".
        const std::string number = std::to_string(index + 1);
        addons().gamecenter().takeAchievement(ACHIEVEMENT_PREFIX + (number.size() == 1 ? '0' + number : number),
                                              FULL_PERCENT);
    } else if (const std::string& code = publisherSettings().medalCodes[index]; !code.empty()) {
        // Reached only when this medal has a code in the settings. The cancellation listeners go
        // in before the unlock, so they are ready for whatever it sets off.
        withPortal([&](PortalClient& portal) {
            awaitCancellation(portal);
            portal.unlockMedal(code, name);
        });
    }
}

// The test is for iOS, not for AIR as with medals. Another AIR device falls to the portal branch,
// where _portal is null and nothing is sent.
void Preloader::submitScore(double total) {
    if (addons().isIOs()) {
        addons().gamecenter().submitScoreToLeaderBoard(LEADERBOARD_ID, total, nullptr, /*withoutLogin=*/true);
    } else if (const std::string& key = publisherSettings().leaderboardKey; !key.empty()) {
        withPortal([&](PortalClient& portal) { portal.sendTemporaryScore(key, "Top Score", total); });
    }
}

// Links

void Preloader::navigateTo(PortalLink link) {
    withPortal([link](PortalClient& portal) { portal.navigateTo(link); });
}

// iOS shows its own leaderboard, and other places go to the portal's score page. On the partner's
// subdomain the call does nothing; viewMedals() follows the same pattern.
void Preloader::viewTopScopre() {
    if (addons().isIOs())
        addons().gamecenter().showLeaderBoard(LEADERBOARD_ID);
    else if (!isTovrik())
        navigateTo(PortalLink::TO_GAME_SCORE);
}

void Preloader::viewMedals() {
    if (addons().isIOs())
        addons().gamecenter().showAchievements();
    else if (!isTovrik())
        navigateTo(PortalLink::TO_GAME_ACHIVMENTS);
}

void Preloader::viewMoreGames() {
    const platform::Settings& links = publisherSettings();
    // AIR covers both phone systems here, so the inner test only chooses the store.
    if (addons().isAir())
        addons().getUrl(addons().isAndroid() ? links.googlePlayPublisherLink : links.appStorePublisherLink);
    else if (!isTovrik())
        navigateTo(PortalLink::TO_PORTAL_BY_MORE_GAMES);
}

void Preloader::gotoLogo() {
    viewMoreGames();
}

// Relies on the edition recorded at launch, not on the current address as the other links do.
void Preloader::viewWalk() {
    if (parthner() == TOVRIK)
        addons().getUrl(publisherSettings().partnerWalkthroughLink);
    else
        navigateTo(PortalLink::TO_GAME_WALKTHROUGH);
}

void Preloader::viewiOsVersion() {
    addons().getUrl(publisherSettings().appStoreGameLink);
}

void Preloader::viewAndroidVersion() {
    addons().getUrl(publisherSettings().googlePlayGameLink);
}

void Preloader::showMidRoll() {
    if (addons().interstitial().isReady() && addons().isAir()) addons().interstitial().show(true);
    // Needs both a scripting bridge and the partner's edition; a page that fails the call is
    // ignored.
    platform::Page* page = pageBridge();
    if (page && parthner() == TOVRIK) callOutside([page] { page->call("showMidRoll"); });
}

bool Preloader::checkNativeClickOnButton(const engine::DisplayObject& button, double stageX, double stageY) {
    const engine::Engine& quenrel = engine::Engine::getInstance();
    // The button's bounds and the click are both brought into stage coordinates before they are
    // compared.
    const engine::Rect area = button.getBounds(&quenrel.stage());
    const engine::Point click = quenrel.windowToStage({stageX, stageY});
    if (click.x < area.x || click.x > area.right() || click.y < area.y || click.y > area.bottom()) return false;

    // The click counts only where a touch would reach the button. A touch misses the far edges, which count here.
    constexpr double INWARD = 1e-6;
    // The point moves a millionth of the way to the centre. For a button from x = 0 to 100, a
    // click at 100 is tested at 99.99995, just inside the edge.
    const engine::DisplayObject* hit = quenrel.stage().hitTest(click + (area.center() - click) * INWARD);
    // A touch may land on a child of the button, so the search climbs the parents. Something lying
    // on top leads up another branch and ends in null, as does a touch that hits nothing.
    while (hit && hit != &button)
        hit = hit->parent();
    return hit != nullptr;
}

} // namespace game
