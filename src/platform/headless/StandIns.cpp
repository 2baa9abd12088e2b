/*
 * Records what the game asks of outside services and plays back the events those services would
 * send. Each recording method first turns its arguments into texts and passes them to
 * Outside::record, which may throw to imitate a failing service. Only after that does it change
 * its own state or queue a reply. Replies run later through the Post function given to Outside,
 * and reach the game through its registered callbacks and listeners.
 */
#include "platform/headless/StandIns.h"

#include <array>
#include <charconv>

namespace platform {
namespace {

std::string argumentText(std::string_view text) {
    return std::string(text);
}

// Integers come here too, by conversion, so 100 becomes "100" and 12.5 becomes "12.5". Fixed
// notation avoids exponents, and 400 characters hold even the largest double, which has 309 digits
// before the point.
std::string argumentText(double number) {
    std::array<char, 400> digits{};
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), number, std::chars_format::fixed).ptr};
}

std::string argumentText(BannerEdge edge) {
    return edge == BannerEdge::Top ? "top" : "bottom";
}

std::string argumentText(SocialNetwork network) {
    if (network == SocialNetwork::Facebook) return "facebook";
    return network == SocialNetwork::Twitter ? "twitter" : "weibo";
}

// Flags need their own function: a bool given to argumentText would convert to double and be
// recorded as "1" or "0".
std::string flagText(bool flag) {
    return flag ? "true" : "false";
}

// Flattens a call into texts: the name "unlockMedal" with two arguments becomes a list of three.
template <typename... Arguments>
void record(Outside& outside, std::string_view name, const Arguments&... arguments) {
    outside.record({std::string(name), argumentText(arguments)...});
}

} // namespace

void Outside::record(Call call) {
    calls.push_back(std::move(call));
    const std::string& name = calls.back().front();
    if (failing.contains(name)) throw ServiceError(name + " failed");
}

// The switch is read when the service is called, not when the reply runs: turning it off later
// does not hold back replies already queued.
void Outside::answer(std::function<void()> reply) const {
    if (answers) _post(std::move(reply));
}

// A second callback under the same name replaces the first.
void PageStandIn::addCallback(std::string_view name, std::function<void()> callback) {
    _callbacks[std::string(name)] = std::move(callback);
}

void PageStandIn::call(std::string_view name, std::optional<int> argument) {
    if (argument)
        record(_outside, name, *argument);
    else
        record(_outside, name);
    // An empty argument never equals 100. The callback is looked up when the reply runs, so the
    // game may register it after making this call.
    if (name == "setPreloaderProgress" && argument == 100) _outside.answer([this] { invoke("startGame"); });
}

bool PageStandIn::invoke(const std::string& name) {
    const auto callback = _callbacks.find(name);
    if (callback == _callbacks.end()) return false;
    callback->second();
    return true;
}

void PortalStandIn::ini(std::string_view gameId) {
    record(_outside, "ini", gameId);
    // Sent as a reply, so listeners added right after ini still hear the event.
    _outside.answer([this] { emit(PortalEvent::API_INITIALISED); });
}

PortalClient::ListenerId PortalStandIn::addEventListener(PortalEvent event, std::function<void()> listener) {
    // Ids start at 1 and are not reused after a removal, so an old id cannot remove a newer
    // listener.
    _listeners[++_lastId] = {event, std::move(listener)};
    return _lastId;
}

void PortalStandIn::navigateTo(PortalLink link) {
    record(_outside, "navigateTo", nameOf(link));
}

void PortalStandIn::sendTemporaryScore(std::string_view leaderboardKey, std::string_view label, double score) {
    record(_outside, "sendTemporaryScore", leaderboardKey, label, score);
}

void PortalStandIn::unlockMedal(std::string_view code, std::string_view name) {
    record(_outside, "unlockMedal", code, name);
}

void PortalStandIn::emit(PortalEvent event) {
    // Goes through a copy, because a listener may add or remove listeners. One removed by an
    // earlier listener is skipped, and one added meanwhile waits for the next event.
    for (const auto& [id, listener] : std::map(_listeners))
        if (listener.first == event && _listeners.contains(id)) listener.second();
}

void AnalyticsStandIn::trackEvent(std::string_view category, std::string_view action) {
    record(_outside, "trackEvent", category, action);
}

void GameCenterStandIn::create() {
    record(_outside, "gameCenter.create");
}

void GameCenterStandIn::enableBanners() {
    record(_outside, "gameCenter.enableBanners");
}

void GameCenterStandIn::authenticate() {
    record(_outside, "gameCenter.authenticate");
    // The login state changes only when the reply runs, and loginSucceeds is read at that moment.
    // With answers off, authenticated stays as it was, and a test that emits the event itself must
    // set it too.
    _outside.answer([this] {
        authenticated = loginSucceeds;
        emit(authenticated ? GameCenterEvent::LoginSucceeded : GameCenterEvent::LoginFailed);
    });
}

void GameCenterStandIn::showLeaderboard(std::string_view id) {
    record(_outside, "gameCenter.showLeaderboard", id);
    // Both events are queued at once, as if the player closed the view straight away.
    answer(GameCenterEvent::LeaderboardViewOpened);
    answer(GameCenterEvent::LeaderboardViewClosed);
}

void GameCenterStandIn::showAchievements() {
    record(_outside, "gameCenter.showAchievements");
    answer(GameCenterEvent::AchievementsViewOpened);
    answer(GameCenterEvent::AchievementsViewClosed);
}

void GameCenterStandIn::reportAchievement(std::string_view id, double percent) {
    record(_outside, "gameCenter.reportAchievement", id, percent);
    answer(GameCenterEvent::AchievementReportSucceeded);
}

void GameCenterStandIn::reportScore(std::string_view leaderboardId, int score) {
    record(_outside, "gameCenter.reportScore", leaderboardId, score);
    answer(GameCenterEvent::ScoreReportSucceeded);
}

void GameCenterStandIn::resetAchievements() {
    record(_outside, "gameCenter.resetAchievements");
    answer(GameCenterEvent::AchievementResetSucceeded);
}

// The recorded call has eleven entries: the name, the store id, five texts and four conditions, in
// this order.
void RatePromptStandIn::create(std::string_view storeId, const Texts& texts, const Conditions& conditions) {
    record(_outside, "ratePrompt.create", storeId, texts.title, texts.message, texts.rate, texts.later, texts.never,
           conditions.launches, conditions.events, conditions.days, conditions.daysBetweenPrompts);
}

void RatePromptStandIn::setAutoPrompt(bool automatic) {
    record(_outside, "ratePrompt.setAutoPrompt", flagText(automatic));
}

void RatePromptStandIn::countLaunch() {
    record(_outside, "ratePrompt.countLaunch");
}

void RatePromptStandIn::show(const Texts& texts) {
    record(_outside, "ratePrompt.show", texts.title, texts.message, texts.rate, texts.later, texts.never);
    // Plays a player who puts the rating off. For another choice, turn answers off and emit the
    // event by hand.
    answer(RatePromptEvent::Displayed);
    answer(RatePromptEvent::LaterChosen);
}

void NotificationsStandIn::post(std::string_view code, const Notice& notice) {
    record(_outside, "notifications.post", code, notice.title, notice.numberAnnotation);
    // The recorded call holds only the code, the title and the number; the whole notice is kept
    // here.
    notices.push_back(notice);
}

void AdNetworkStandIn::setKey(std::string_view key) {
    record(_outside, "adNetwork.setKey", key);
}

void AdNetworkStandIn::showBanner(std::string_view sizeName, unsigned position) {
    record(_outside, "adNetwork.showBanner", sizeName, position);
    answer(AdNetworkEvent::BannerReceived);
}

void AdNetworkStandIn::hideBanner() {
    record(_outside, "adNetwork.hideBanner");
}

void AdNetworkStandIn::cacheFullScreen() {
    record(_outside, "adNetwork.cacheFullScreen");
    answer(AdNetworkEvent::FullScreenReceived);
}

// Unlike cacheFullScreen, this sends no event of its own accord.
void AdNetworkStandIn::showFullScreen() {
    record(_outside, "adNetwork.showFullScreen");
}

void StageAdStandIn::setAttached(bool isAttached) {
    record(_outside, "stageAd.setAttached", flagText(isAttached));
    attached = isAttached;
}

std::shared_ptr<StageAd> StageAdsStandIn::createBanner(BannerEdge edge) {
    record(_outside, "stageAds.createBanner", edge);
    // The list and the game share the ad, so a test can still inspect it after the game has let go
    // of it, until dropListeners clears the list.
    return created.emplace_back(std::make_shared<StageAdStandIn>(_outside));
}

std::shared_ptr<StageAd> StageAdsStandIn::createFullScreen() {
    record(_outside, "stageAds.createFullScreen");
    return created.emplace_back(std::make_shared<StageAdStandIn>(_outside));
}

void IosAdsStandIn::create() {
    record(_outside, "iosAds.create");
}

void IosAdsStandIn::createBanner(BannerEdge edge) {
    record(_outside, "iosAds.createBanner", edge);
    answer(IosAdEvent::BannerLoaded);
}

void IosAdsStandIn::setBannerVisible(bool visible, bool animated) {
    record(_outside, "iosAds.setBannerVisible", flagText(visible), flagText(animated));
}

void IosAdsStandIn::destroyBanner() {
    record(_outside, "iosAds.destroyBanner");
}

// showWhenLoaded is only recorded; the same single event follows either way.
void IosAdsStandIn::loadInterstitial(bool showWhenLoaded) {
    record(_outside, "iosAds.loadInterstitial", flagText(showWhenLoaded));
    answer(IosAdEvent::InterstitialLoaded);
}

ComposerStandIn::ComposerStandIn(Outside& outside, SocialNetwork network)
    : StandIn(outside), _network(argumentText(network)) {}

void ComposerStandIn::clear() {
    record(_outside, "composer.clear", _network);
}

void ComposerStandIn::addLink(std::string_view address) {
    record(_outside, "composer.addLink", _network, address);
}

// Only the size is recorded, so a picture of 640 by 480 adds "640" and "480" after the network
// name.
void ComposerStandIn::addPicture(const Picture& picture) {
    record(_outside, "composer.addPicture", _network, picture.width(), picture.height());
}

// Reports success unless record throws.
bool ComposerStandIn::setMessage(std::string_view text) {
    record(_outside, "composer.setMessage", _network, text);
    return true;
}

void ComposerStandIn::launch() {
    record(_outside, "composer.launch", _network);
}

std::shared_ptr<ShareComposer> SocialStandIn::createComposer(SocialNetwork network) {
    record(_outside, "social.createComposer", network);
    return created.emplace_back(std::make_shared<ComposerStandIn>(_outside, network));
}

// Callbacks may hold on to parts of the application, so they must be gone before it is destroyed.
// Ads and composers are released as well, since they can carry listeners of their own. Recorded
// calls, notices and the switches set by a test remain.
void StandIns::dropListeners() {
    page.dropCallbacks();
    portal.dropListeners();
    gameCenter.setListener({});
    ratePrompt.setListener({});
    notifications.setListener({});
    adNetwork.setListener({});
    iosAds.setListener({});
    stageAds.created.clear();
    social.created.clear();
}

} // namespace platform
