#pragma once

#include "platform/Services.h"

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace platform {

/// A call to the outside: its name, then its arguments as texts.
using Call = std::vector<std::string>;

/// What all stand-ins share: the list of calls, and the way they answer.
class Outside {
public:
    using Post = std::function<void(std::function<void()>)>;

    explicit Outside(Post post) : _post(std::move(post)) {}

    /// Notes the call, then throws ServiceError if its name is in `failing`.
    void record(Call call);
    /// Runs a service's answer before the next frame, unless `answers` is off.
    void answer(std::function<void()> reply) const;

    // Failed calls are listed here as well as successful ones.
    std::vector<Call> calls;
    // Names exactly as recorded, such as "gameCenter.create"; each listed call throws until its
    // name is taken out again.
    std::set<std::string> failing;
    /// Off, the services stay silent and the test sends their events itself, with `emit`.
    bool answers = true;

private:
    // Takes a reply and runs it later; it must not be empty while answers is on.
    Post _post;
};

/// The base of a stand-in for a service with events.
template <typename Service>
class StandIn : public Service {
public:
    explicit StandIn(Outside& outside) : _outside(outside) {}

protected:
    template <typename Event>
    void answer(Event event) {
        // The explicit this is needed because emit comes from a base class that depends on the
        // template parameter.
        _outside.answer([this, event] { this->emit(event); });
    }

    Outside& _outside;
};

/// Records each page function under its own name. It says "startGame" once the progress has reached 100.
class PageStandIn : public StandIn<Page> {
public:
    using StandIn::StandIn;

    std::string address() const override { return url; }
    // This and allowDomain leave their mark in a field and add nothing to the list of calls.
    void hideLoadingBar() override { loadingBarVisible = false; }
    // Keeps only the domain given last.
    void allowDomain(std::string_view domain) override { allowedDomain = domain; }
    bool hasBridge() const override { return bridge; }
    void addCallback(std::string_view name, std::function<void()> callback) override;
    void call(std::string_view name, std::optional<int> argument) override;

    /// Calls into the game as the page would; false when the game has not registered the name.
    bool invoke(const std::string& name);
    // The other fields keep their values, so the next application finds the same page.
    void dropCallbacks() { _callbacks.clear(); }

    // What address reports; empty until a test sets it.
    std::string url;
    std::string allowedDomain;
    bool bridge = false;
    bool loadingBarVisible = true;

private:
    std::map<std::string, std::function<void()>> _callbacks;
};

// Keeps its listeners itself, by id, because many may wait for the same event. It therefore has
// its own emit and queues its reply through Outside directly.
class PortalStandIn : public StandIn<PortalClient> {
public:
    using StandIn::StandIn;

    void ini(std::string_view gameId) override;
    ListenerId addEventListener(PortalEvent event, std::function<void()> listener) override;
    // An unknown or already removed id does nothing.
    void removeEventListener(ListenerId id) override { _listeners.erase(id); }
    void navigateTo(PortalLink link) override;
    void sendTemporaryScore(std::string_view leaderboardKey, std::string_view label, double score) override;
    void unlockMedal(std::string_view code, std::string_view name) override;

    void emit(PortalEvent event);
    void dropListeners() { _listeners.clear(); }
    // Lets a test check that the game has taken its listeners away again.
    std::size_t listenerCount() const { return _listeners.size(); }

private:
    // Ordered by id, which makes emit call the listeners in the order they were added.
    std::map<ListenerId, std::pair<PortalEvent, std::function<void()>>> _listeners;
    // Not reset by dropListeners, so ids from an earlier application stay unused.
    ListenerId _lastId = 0;
};

// Records events and sends no reply.
class AnalyticsStandIn : public StandIn<Analytics> {
public:
    using StandIn::StandIn;

    void trackEvent(std::string_view category, std::string_view action) override;
};

class GameCenterStandIn : public StandIn<GameCenter> {
public:
    using StandIn::StandIn;

    void create() override;
    bool isAvailable() const override { return available; }
    bool areBannersAvailable() const override { return bannersAvailable; }
    void enableBanners() override;
    bool isAuthenticated() const override { return authenticated; }
    void authenticate() override;
    void showLeaderboard(std::string_view id) override;
    void showAchievements() override;
    void reportAchievement(std::string_view id, double percent) override;
    void reportScore(std::string_view leaderboardId, int score) override;
    void resetAchievements() override;

    bool available = true;
    bool bannersAvailable = true;
    // Set by the reply to authenticate; a test may also set it beforehand to begin logged in.
    bool authenticated = false;
    // Decides how the next login reply ends: true gives LoginSucceeded, false gives LoginFailed.
    bool loginSucceeds = true;
};

class RatePromptStandIn : public StandIn<RatePrompt> {
public:
    using StandIn::StandIn;

    bool isSupported() const override { return supported; }
    void create(std::string_view storeId, const Texts& texts, const Conditions& conditions) override;
    void setAutoPrompt(bool automatic) override;
    void countLaunch() override;
    bool areRatingConditionsMet() const override { return conditionsMet; }
    bool didRateCurrentVersion() const override { return rated; }
    void show(const Texts& texts) override;

    bool supported = true;
    // Fixed by the test: countLaunch is recorded but does not work towards meeting the conditions.
    bool conditionsMet = true;
    bool rated = false;
};

class NotificationsStandIn : public StandIn<LocalNotifications> {
public:
    using StandIn::StandIn;

    void post(std::string_view code, const Notice& notice) override;

    // Grows with each post that does not throw, and is not emptied by dropListeners.
    std::vector<Notice> notices;
};

class AdNetworkStandIn : public StandIn<AdNetwork> {
public:
    using StandIn::StandIn;

    bool isSupported() const override { return supported; }
    void setKey(std::string_view key) override;
    void showBanner(std::string_view sizeName, unsigned position) override;
    void hideBanner() override;
    void cacheFullScreen() override;
    void showFullScreen() override;

    bool supported = true;
};

class StageAdStandIn : public StandIn<StageAd> {
public:
    using StandIn::StandIn;

    void setAttached(bool isAttached) override;

    // Follows the last setAttached call that did not throw.
    bool attached = false;
};

class StageAdsStandIn : public StandIn<StageAds> {
public:
    using StandIn::StandIn;

    bool isSupported() const override { return supported; }
    std::shared_ptr<StageAd> createBanner(BannerEdge edge) override;
    std::shared_ptr<StageAd> createFullScreen() override;

    bool supported = true;
    // Holds banners and full-screen ads together, in the order they were made.
    std::vector<std::shared_ptr<StageAdStandIn>> created;
};

class IosAdsStandIn : public StandIn<IosAds> {
public:
    using StandIn::StandIn;

    void create() override;
    bool isAvailable() const override { return available; }
    bool areInterstitialsAvailable() const override { return interstitialsAvailable; }
    void createBanner(BannerEdge edge) override;
    void setBannerVisible(bool visible, bool animated) override;
    void destroyBanner() override;
    void loadInterstitial(bool showWhenLoaded) override;

    bool available = true;
    // Only reported to the game: loadInterstitial answers in the same way whatever this says.
    bool interstitialsAvailable = true;
};

class ComposerStandIn : public StandIn<ShareComposer> {
public:
    ComposerStandIn(Outside& outside, SocialNetwork network);

    void clear() override;
    void addLink(std::string_view address) override;
    void addPicture(const Picture& picture) override;
    bool setMessage(std::string_view text) override;
    void launch() override;

private:
    // The network as text, put first among the arguments of each call so that composers for
    // different networks can be told apart.
    std::string _network;
};

class SocialStandIn : public StandIn<SocialSharing> {
public:
    using StandIn::StandIn;

    bool isSupported() const override { return supported; }
    std::shared_ptr<ShareComposer> createComposer(SocialNetwork network) override;

    bool supported = true;
    // Shares ownership with the game, so a composer stays open to inspection until dropListeners.
    std::vector<std::shared_ptr<ComposerStandIn>> created;
};

/// One recording stand-in for every outside service. An edition decides which of them the game gets to see.
struct StandIns {
    explicit StandIns(Outside::Post post) : outside(std::move(post)) {}
    // Each member refers to the outside of its own struct. A copy would still write to the list of
    // the original, so copying is ruled out.
    StandIns(const StandIns&) = delete;
    StandIns& operator=(const StandIns&) = delete;

    /// Forgets an application that has ended.
    void dropListeners();

    Outside outside;
    PageStandIn page{outside};
    PortalStandIn portal{outside};
    AnalyticsStandIn analytics{outside};
    GameCenterStandIn gameCenter{outside};
    RatePromptStandIn ratePrompt{outside};
    NotificationsStandIn notifications{outside};
    AdNetworkStandIn adNetwork{outside};
    StageAdsStandIn stageAds{outside};
    IosAdsStandIn iosAds{outside};
    SocialStandIn social{outside};
};

} // namespace platform
