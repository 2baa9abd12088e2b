#pragma once

#include "engine/core/Numbers.h"
#include "engine/core/Timer.h"
#include "framework/AsyncLoaders.h"
#include "framework/FrameworkSingleton.h"
#include "framework/view/MorvaneBusySprite.h"

#include <memory>
#include <optional>
#include <string>

namespace engine {
class Button;
}

namespace framework {

/// The advert between levels of the installed game. A promo file on the asset server chooses between a picture of our
/// own, which opens a link, and the ad network's banner, and says how many requests go to one advert.
class MorvaneInterstitialModule : public FrameworkSingleton<MorvaneInterstitialModule> {
public:
    static constexpr double NETWORK_TIMEOUT_SECONDS = 10;

    /// Ends with INTERSTITIAL_READY or INTERSTITIAL_ERROR.
    void ini();
    bool isReady() const { return _isReady; }

    /// Shows the advert when its turn has come, or with `hard` whenever it can. Every request ends with
    /// INTERSTITIAL_VIEW_CLOSED.
    void show(bool hard = false);
    void hide();

private:
    struct Promo {
        std::string url;
        std::string image;
        bool usesNetwork = false;
        std::string keyBanner;
        std::string keyFullScreen;
        double repeat = engine::NOT_A_NUMBER;
    };

    friend class engine::Runtime;
    MorvaneInterstitialModule() = default;

    static Promo readPromo(const pugi::xml_document& file);
    void onPromo(const Xml& file);
    void onPicture(std::optional<platform::Picture> picture);
    void becomeReady();

    void showHouseAd();
    void showNetworkAd();
    void addCloseButton();
    void onClick();
    void closeAd();
    void finishClosing();

    Promo _promo;
    platform::Picture _picture;
    bool _isReady = false;
    bool _isShown = false;
    /// Requests to go before the next advert.
    double _countdown = 0;

    BusyOverlay _overlay;
    std::shared_ptr<engine::Button> _houseAd;
    std::shared_ptr<engine::Button> _closeButton;
    engine::Timer _networkTimeout;
};

} // namespace framework
