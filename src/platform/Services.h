#pragma once

#include "platform/Picture.h"

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

/// Any operation of an outside service may throw this.
class ServiceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A service that answers by events, always after the call that caused them has returned. It has one listener.
template <typename Event>
class EventSource {
public:
    using Listener = std::function<void(Event)>;

    virtual ~EventSource() = default;

    /// Replaces the listener; an empty function unsubscribes.
    void setListener(Listener listener) { _listener = std::move(listener); }

    /// For the service's own side.
    void emit(Event event) const {
        // A copy, because a listener may replace itself.
        if (const Listener listener = _listener) listener(event);
    }

private:
    Listener _listener;
};

// The browser

/// The web page around the game, and the scripting bridge that a partner's page may offer.
class Page {
public:
    virtual ~Page() = default;

    /// Where the program was loaded from.
    virtual std::string address() const = 0;
    /// The page's loading bar covers the game until this is called.
    virtual void hideLoadingBar() = 0;

    /// Lets pages of this domain and its subdomains, and no others, use the bridge.
    virtual void allowDomain(std::string_view domain) = 0;
    virtual bool hasBridge() const = 0;
    virtual void addCallback(std::string_view name, std::function<void()> callback) = 0;
    virtual void call(std::string_view name, std::optional<int> argument = {}) = 0;
};

enum class PortalEvent { API_INITIALISED, SEND_SCORE_CANCELED };
enum class PortalLink { TO_GAME, TO_GAME_SCORE, TO_GAME_ACHIVMENTS, TO_PORTAL_BY_MORE_GAMES, TO_GAME_WALKTHROUGH };

/// The names under which the portal's client knows its constants.
std::string_view nameOf(PortalEvent event);
std::string_view nameOf(PortalLink link);

/// The portal's client, `QuorvexApi`.
class PortalClient {
public:
    using ListenerId = int;

    virtual ~PortalClient() = default;

    /// Signs on with the portal PELLIMOR; API_INITIALISED follows.
    virtual void ini(std::string_view gameId) = 0;
    virtual ListenerId addEventListener(PortalEvent event, std::function<void()> listener) = 0;
    virtual void removeEventListener(ListenerId id) = 0;
    virtual void navigateTo(PortalLink link) = 0;
    /// The score goes out wrapped in the client's `NumberCrypto`.
    virtual void sendTemporaryScore(std::string_view leaderboardKey, std::string_view label, double score) = 0;
    virtual void unlockMedal(std::string_view code, std::string_view name) = 0;
};

class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void trackEvent(std::string_view category, std::string_view action) = 0;
};

// Phones

enum class GameCenterEvent {
    LoginSucceeded,
    LoginFailed,
    LeaderboardViewOpened,
    LeaderboardViewClosed,
    AchievementsViewOpened,
    AchievementsViewClosed,
    ScoreReportSucceeded,
    ScoreReportFailed,
    AchievementReportSucceeded,
    AchievementReportFailed,
    AchievementResetSucceeded,
    AchievementResetFailed,
};

/// Leaderboards and achievements.
class GameCenter : public EventSource<GameCenterEvent> {
public:
    virtual void create() = 0;
    virtual bool isAvailable() const = 0;
    virtual bool areBannersAvailable() const = 0;
    virtual void enableBanners() = 0;
    virtual bool isAuthenticated() const = 0;
    virtual void authenticate() = 0;
    virtual void showLeaderboard(std::string_view id) = 0;
    virtual void showAchievements() = 0;
    virtual void reportAchievement(std::string_view id, double percent) = 0;
    virtual void reportScore(std::string_view leaderboardId, int score) = 0;
    virtual void resetAchievements() = 0;
};

enum class RatePromptEvent { RateChosen, LaterChosen, NeverChosen, Displayed };

class RatePrompt : public EventSource<RatePromptEvent> {
public:
    struct Texts {
        std::string title;
        std::string message;
        std::string rate;
        std::string later;
        std::string never;
    };

    /// What must have happened before the prompt may show.
    struct Conditions {
        int launches = 0;
        int events = 0;
        int days = 0;
        int daysBetweenPrompts = 0;
    };

    virtual bool isSupported() const = 0;
    virtual void create(std::string_view storeId, const Texts& texts, const Conditions& conditions) = 0;
    virtual void setAutoPrompt(bool automatic) = 0;
    virtual void countLaunch() = 0;
    virtual bool areRatingConditionsMet() const = 0;
    virtual bool didRateCurrentVersion() const = 0;
    virtual void show(const Texts& texts) = 0;
};

enum class NotificationEvent { Action, Status };

class LocalNotifications : public EventSource<NotificationEvent> {
public:
    struct Notice {
        std::string tickerText;
        std::string title;
        std::string body;
        std::string actionLabel;
        unsigned numberAnnotation = 0;
        bool alertEachNotification = false;
        bool cancelOnSelect = true;
        bool hasAction = false;
        bool alertIcon = false;
        bool ongoing = false;
        bool playSound = false;
        bool repeatAlertUntilAcknowledged = false;
        bool vibrate = false;
    };

    virtual void post(std::string_view code, const Notice& notice) = 0;
};

enum class AdNetworkEvent { BannerReceived, BannerFailed, FullScreenReceived, FullScreenFailed };

class AdNetwork : public EventSource<AdNetworkEvent> {
public:
    virtual bool isSupported() const = 0;
    virtual void setKey(std::string_view key) = 0;
    virtual void showBanner(std::string_view sizeName, unsigned position) = 0;
    virtual void hideBanner() = 0;
    virtual void cacheFullScreen() = 0;
    virtual void showFullScreen() = 0;
};

enum class BannerEdge { Top, Bottom };
enum class StageAdEvent { ActionStarted, ActionComplete, LoadFailed, Unloaded };

/// A banner or a full-screen advert that stands above the game's picture while it is attached.
class StageAd : public EventSource<StageAdEvent> {
public:
    virtual void setAttached(bool attached) = 0;
};

class StageAds {
public:
    virtual ~StageAds() = default;

    virtual bool isSupported() const = 0;
    virtual std::shared_ptr<StageAd> createBanner(BannerEdge edge) = 0;
    virtual std::shared_ptr<StageAd> createFullScreen() = 0;
};

enum class IosAdEvent {
    BannerActionBegan,
    BannerActionBeganLeavingApp,
    BannerActionFinished,
    BannerLoaded,
    BannerFailed,
    InterstitialActionBegan,
    InterstitialActionFinished,
    InterstitialLoaded,
    InterstitialFailed,
};

class IosAds : public EventSource<IosAdEvent> {
public:
    virtual void create() = 0;
    virtual bool isAvailable() const = 0;
    virtual bool areInterstitialsAvailable() const = 0;
    /// For portrait and landscape content alike.
    virtual void createBanner(BannerEdge edge) = 0;
    virtual void setBannerVisible(bool visible, bool animated) = 0;
    virtual void destroyBanner() = 0;
    virtual void loadInterstitial(bool showWhenLoaded) = 0;
};

enum class SocialNetwork { Facebook, Twitter, SinaWeibo };
enum class ComposerEvent { Status };

/// The system's dialog for one shared message.
class ShareComposer : public EventSource<ComposerEvent> {
public:
    virtual void clear() = 0;
    virtual void addLink(std::string_view address) = 0;
    virtual void addPicture(const Picture& picture) = 0;
    virtual bool setMessage(std::string_view text) = 0;
    virtual void launch() = 0;
};

class SocialSharing {
public:
    virtual ~SocialSharing() = default;

    virtual bool isSupported() const = 0;
    virtual std::shared_ptr<ShareComposer> createComposer(SocialNetwork network) = 0;
};

/// What lies outside the program. Each is null where the machine or the page lacks it, or its settings are empty.
struct Services {
    Page* page = nullptr;
    PortalClient* portal = nullptr;
    Analytics* analytics = nullptr;

    GameCenter* gameCenter = nullptr;
    RatePrompt* ratePrompt = nullptr;
    LocalNotifications* notifications = nullptr;
    AdNetwork* adNetwork = nullptr;
    StageAds* stageAds = nullptr;
    IosAds* iosAds = nullptr;
    SocialSharing* social = nullptr;
};

} // namespace platform
