#pragma once

#include "engine/core/Geometry.h"
#include "framework/AsyncLoaders.h"
#include "framework/FrameWaits.h"
#include "framework/FrameworkSingleton.h"
#include "framework/Preroll.h"
#include "framework/StageTint.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Engine;
class Window;
} // namespace engine

namespace platform {
class Analytics;
class Store;
} // namespace platform

namespace framework {

class MorvaneAdMobModule;
class MorvaneDevicesModule;
class MorvaneGameCenterModule;
class MorvaneGameFrameworkAbstractAtlasDepositary;
class MorvaneIAdsModule;
class MorvaneInterstitialModule;
class MorvaneMoreGamesSprite;
class MorvaneNotificationModule;
class MorvaneRateBoxModule;
class MorvaneSocialModule;
class MorvaneTraceModule;
class MorvaneVendrelIAdsModule;

/// The framework's one object. It knows the platform and the application, takes the engine over, fits the game into
/// the window, and hands out the service modules.
///
/// A game calls `ini`, then `setQuenrel`, and builds itself on the event READY. That comes once, an engine frame after
/// the GPU context exists and both start-up images have been dealt with.
class MorvaneGameFrameworkAddons : public FrameworkSingleton<MorvaneGameFrameworkAddons>, public AsyncLoaders {
public:
    static constexpr std::string_view version = "1.0.2";

    // The values of `os()`. A desktop counts as WEB.
    static constexpr std::string_view ANDROID = "android";
    static constexpr std::string_view IOS = "ios";
    static constexpr std::string_view WEB = "web";

    // The two kinds of screen that `viewPort()` knows.
    static constexpr std::string_view IPAD = "iPad";
    static constexpr std::string_view IPHONE = "iPhone";

    enum class ScaleMode {
        SCALE_SHOW_ALL,  ///< The whole game is visible, with bands on two sides.
        SCALE_NO_BORDER, ///< The screen is filled, and the game overhangs it on two sides.
    };

    // The platform

    /// Whether the game is installed, on a phone or a desktop, rather than part of a web page.
    static bool isAir();
    static bool isBrowser();
    static bool isIOs();
    static bool isAndroid();
    std::string_view os() const { return _os; }

    // Start-up

    void ini(std::string appleId, const PrerollImage& preroll, const PrerollImage& prerollBorder, Xml descriptor,
             ScaleMode scaleMode = ScaleMode::SCALE_SHOW_ALL);
    /// The window that the game stands in. Null before `ini`.
    engine::Window* stage() const { return _stage; }
    /// Null before the hand-over.
    engine::Engine* quenrel() const { return _quenrel; }
    void setQuenrel(engine::Engine& quenrel);
    void clearPreroll() { _preroll.clear(); }

    // The application

    std::string app_name() const;
    std::string app_version() const { return getAppProperty("versionNumber"); }
    const std::string& apple_id() const { return _appleId; }
    const std::string& more_games_url() const { return _moreGamesUrl; }
    /// The text of a child of the descriptor's root; a "/" in the name leads further down.
    std::string getAppProperty(std::string_view name) const;
    static const std::string& language();
    static void setLanguage(std::string_view code);
    /// Shared with messages that bring no picture of their own.
    std::optional<platform::Picture> icon;
    const std::optional<platform::Picture>& iconBitmapData() const { return icon; }

    /// Null when the key was never written. The value comes from the player's disk: check its type.
    const nlohmann::json* getLocalStore(const std::string& key) const;
    void setLocalStore(const std::string& key, nlohmann::json value);
    void trackEvent(std::string_view action) const;
    /// Opens an http(s) address in a new browser window, and refuses any other.
    static void getUrl(std::string_view url);

    // The screen

    /// The game's area in its own units.
    engine::Rect resolution{0, 0, 1024, 768};

    void updateViewPort();
    engine::Rect transformViewPort(double width, double height) const;
    /// For the device's screen, turned the way that the descriptor asks for.
    engine::Rect viewPortFillScreen() const;
    /// For the window as it is now.
    engine::Rect viewPortStage() const;
    /// The size in points of an iPad or an iPhone, whichever the screen resembles.
    engine::Rect viewPort() const;
    static bool iPad();
    bool landscape() const { return getAppProperty("initialWindow/aspectRatio") == "landscape"; }
    bool portrait() const { return !landscape(); }

    // The edges of the part of the game's area that is on screen.
    double left() const { return visibleArea().x; }
    double top() const { return visibleArea().y; }
    double right() const { return visibleArea().right(); }
    double bottom() const { return visibleArea().bottom(); }

    /// Tints the bands around the picture with its mean colour.
    void ambilight();
    void changeStageColor(std::uint32_t from, std::uint32_t to, unsigned frames = StageTint::DEFAULT_FRAMES,
                          std::function<void()> onComplete = {});
    static constexpr auto extractRed = StageTint::extractRed;
    static constexpr auto extractGreen = StageTint::extractGreen;
    static constexpr auto extractBlue = StageTint::extractBlue;
    static constexpr auto combineRGB = StageTint::combineRGB;
    static constexpr auto getColorAverage = StageTint::getColorAverage;

    // Assets

    /// 1, or 0.5 where the window is small or the device weak.
    double getScale(bool forceHalf = false) const;
    /// Replaces each "@" by the folder of that scale, "x2" or "x1".
    std::string getPathByScale(std::string_view path, bool forceHalf = false) const;
    static Xml getAtlasXMLbyScale(Xml xml) { return xml; }
    /// The framework's own symbols. Null before `ini`.
    MorvaneGameFrameworkAbstractAtlasDepositary* depositary() const { return _depositary.get(); }

    // Waits

    /// Counts engine frames, which come only while the engine runs.
    void delay(std::function<void()> callback, unsigned frames = 1) { _waits.add(std::move(callback), frames); }
    /// Counts display frames, which always come.
    void delayNative(std::function<void()> callback, unsigned frames = 1) {
        _nativeWaits.add(std::move(callback), frames);
    }

    // Service modules

    static MorvaneSocialModule& social();
    static MorvaneNotificationModule& notifications();
    static MorvaneGameCenterModule& gamecenter();
    static MorvaneTraceModule& trace_module();
    static MorvaneVendrelIAdsModule& iads();
    static MorvaneIAdsModule& iadsvendrel();
    static MorvaneAdMobModule& admob();
    static MorvaneInterstitialModule& interstitial();
    static MorvaneRateBoxModule& ratebox();
    static MorvaneDevicesModule& devices();

    static std::shared_ptr<MorvaneMoreGamesSprite> getMoreGamesForm(bool landscape = true);
    /// Refreshes the list of the maker's games.
    static void update();
    /// Tells the device of new games and new versions.
    static void natificate();

    static void traceMemory();
    /// "1:02:05" at detail level 2, "2:05" at 1 and "5" at 0.
    static std::string getTimeFormat(double seconds, unsigned detailLevel = 2);

private:
    friend class engine::Runtime;
    MorvaneGameFrameworkAddons();

    static bool isPhone() { return isIOs() || isAndroid(); }
    static void traceBanner();
    void onContextCreated();
    void onActivate();
    void onDeactivate();
    void countReadyStep();
    void checkReady();
    double scale() const;
    engine::Rect visibleArea() const;

    std::string_view _os;
    std::string _appleId;
    std::string _moreGamesUrl;
    Xml _descriptor;
    ScaleMode _scaleMode = ScaleMode::SCALE_SHOW_ALL;
    engine::Window* _stage = nullptr;
    platform::Store* _store = nullptr;
    platform::Analytics* _analytics = nullptr;
    std::shared_ptr<MorvaneGameFrameworkAbstractAtlasDepositary> _depositary;

    engine::Engine* _quenrel = nullptr;
    unsigned _readySteps = 0;
    Preroll _preroll;
    StageTint _tint;
    FrameWaits _waits;
    FrameWaits _nativeWaits;
};

inline MorvaneGameFrameworkAddons& addons() {
    return MorvaneGameFrameworkAddons::instance();
}

} // namespace framework
