/*
 * Decides when an advert is due, shows it and takes it down again. ini loads the promo file, then
 * the picture if one is needed, and ends in becomeReady or an error event. From then on show
 * counts requests and opens either the picture or the network banner. The ways out of an open
 * advert, be it the close button, a failure, the timeout or hide, meet in closeAd, and
 * finishClosing posts the closed event. _isShown and the overlay are shared between an advert that
 * is leaving and the next one.
 */
#include "framework/extensions/MorvaneInterstitialModule.h"

#include "engine/Engine.h"
#include "engine/display/Button.h"
#include "engine/tween/Tweener.h"
#include "framework/Text.h"
#include "framework/extensions/MorvaneAdMobModule.h"
#include "framework/extensions/MorvaneIAdsModule.h"
#include "framework/view/Widgets.h"
#include "platform/Settings.h"

#include <pugixml.hpp>

#include <utility>

namespace framework {
namespace {

using Interstitial = MorvaneInterstitialModule;

constexpr double DEFAULT_REPEAT = 10;
constexpr double GROW_FRAMES = 20;
constexpr double SHRINK_FRAMES = 10;
constexpr double CLOSE_BUTTON_INSET = 5;

void tweenScale(engine::Button& advert, double scale, double frames, engine::Transition transition,
                std::function<void()> onComplete) {
    engine::Tweener::addTween(
        advert, {{engine::Prop::scaleX, scale}, {engine::Prop::scaleY, scale}},
        {.time = frames, .useFrames = true, .transition = transition, .onComplete = std::move(onComplete)});
}

} // namespace

void Interstitial::ini() {
    if (!addons().isAir()) return dispatchEvent(Events::INTERSTITIAL_ERROR);
    const std::string path = "/ads/mobile/" + addons().app_name() + "/promo.xml";
    logSystem(path);
    addons().asynLoadXML(engine::host().settings().assetServer + path,
                         guarded(this, [this](const Xml& file) { onPromo(file); }));
}

Interstitial::Promo Interstitial::readPromo(const pugi::xml_document& file) {
    for (const pugi::xml_node item : file.document_element().children("item")) {
        // The first item for exactly this app version wins; later ones are not looked at.
        if (item.child_value("version") != addons().app_version()) continue;

        // In pugixml a missing node yields empty text and not an error. An item without settings
        // for this system therefore has no picture and no network, and onPromo ends with
        // INTERSTITIAL_ERROR.
        const pugi::xml_node settings = item.child("full").child(std::string(addons().os()).c_str());
        // An absent repeat means 10, but a text that is no number becomes NOT_A_NUMBER and does
        // not fall back to 10.
        const std::string_view repeat = item.child_value("repeat");
        const std::string network = toLower(settings.child_value("iAds"));
        return {.url = settings.child_value("url"),
                .image = settings.child_value("image"),
                .usesNetwork =
                    addons().os() != MorvaneGameFrameworkAddons::WEB && (network == "true" || network == "1"),
                .keyBanner = settings.child_value("keyBanner"),
                .keyFullScreen = settings.child_value("keyFullScreen"),
                .repeat = repeat.empty() ? DEFAULT_REPEAT : engine::parseNumber(repeat).value_or(engine::NOT_A_NUMBER)};
    }
    return {};
}

void Interstitial::onPromo(const Xml& file) {
    if (file) _promo = readPromo(*file);
    // The first advert comes after half the usual wait. With a repeat of 10 the count starts at 5,
    // so the fifth request is due; the count is then set to 10, and the next advert falls on the
    // tenth request after it.
    _countdown = engine::roundHalfUp(_promo.repeat / 2);

    // The network brings its own advert, so a picture is neither needed nor loaded.
    if (_promo.usesNetwork) return becomeReady();
    if (_promo.image.empty()) return dispatchEvent(Events::INTERSTITIAL_ERROR);
    addons().asyncLoadImage(_promo.image, guarded(this, [this](auto picture) { onPicture(std::move(picture)); }));
}

void Interstitial::onPicture(std::optional<platform::Picture> picture) {
    if (!picture) return dispatchEvent(Events::INTERSTITIAL_ERROR);
    _picture = std::move(*picture);
    becomeReady();
}

void Interstitial::becomeReady() {
    _isReady = true;
    logSystem("MorvaneInterstitial::READY");
    dispatchEvent(Events::INTERSTITIAL_READY);
}

void Interstitial::show(bool hard) {
    // Counts before anything is checked, so requests made while no advert is ready count too. The
    // number may drop below zero, and the advert then stays due until one can be shown.
    --_countdown;
    logSystem("MorvaneInterstitial::countdown", _countdown);
    // A count that is not a number never compares as due, which leaves only a hard request.
    const bool isDue = hard || _countdown <= 0;
    // A request refused because an advert is already up gets its closed event at once, while that
    // advert stays open.
    if (!_isReady || _isShown || !isDue) return dispatchEvent(Events::INTERSTITIAL_VIEW_CLOSED);

    // A forced advert counts as one request, but leaves the countdown running.
    if (!hard) _countdown = _promo.repeat;
    _overlay.show();
    addons().trackEvent("interstitial_show");
    // Set before the advert is built, because both branches may fail at once and call closeAd,
    // which has to have the last word on this flag.
    _isShown = true;
    if (_promo.usesNetwork)
        showNetworkAd();
    else
        showHouseAd();
}

void Interstitial::hide() {
    if (_isShown) closeAd();
    addons().iadsvendrel().destroyBannerAd();
}

void Interstitial::showHouseAd() {
    const bool made = attempt("MorvaneInterstitial::Error", [this] {
        _houseAd = engine::Engine::getInstance().stage().addNew<engine::Button>(engine::Texture::fromPicture(_picture));
    });
    // There is no picture to shrink in this case, so closeAd goes straight on to the closed event.
    if (!made) return closeAd();

    _houseAd->scaleWhenDown = 1;
    centreOn(*_houseAd, addons().resolution.center());
    _houseAd->setScale(0);
    _houseAd->addEventListener(engine::TRIGGERED, this, &Interstitial::onClick);
    // The close button is added when the picture has finished growing, after 20 frames.
    tweenScale(*_houseAd, 1, GROW_FRAMES, engine::Transition::easeOutBack, [this] {
        logSystem("CLOSE BTN");
        addCloseButton();
    });
}

void Interstitial::showNetworkAd() {
    MorvaneAdMobModule& network = addons().admob();
    // Listeners and timer are in place before the banner is requested, so an answer given during
    // the call is not missed and closeAd finds a timer to stop.
    network.addEventListener(Events::IADS_FAILED, this, &Interstitial::closeAd);
    network.addEventListener(Events::IADS_LOADED, this, &Interstitial::addCloseButton);
    // Until the banner arrives there is no close button, so silence must not keep the player here.
    _networkTimeout.once(NETWORK_TIMEOUT_SECONDS, [this] { closeAd(); });
    if (!network.iniBannerAd(_promo.keyBanner)) closeAd();
}

void Interstitial::addCloseButton() {
    _networkTimeout.stop();
    // The network may report a loaded banner more than once, and one button is enough.
    if (_closeButton) return;
    const bool made =
        attempt("MorvaneInterstitial::Error", [this] { _closeButton = makeCloseButton(CLOSE_BUTTON_INSET); });
    if (!made) return closeAd();
    _closeButton->addEventListener(engine::TRIGGERED, this, &Interstitial::closeAd);
    engine::Engine::getInstance().stage().addChild(_closeButton);
}

void Interstitial::onClick() {
    addons().trackEvent("interstitial_click");
    addons().getUrl(_promo.url);
}

void Interstitial::closeAd() {
    // Cleared before the picture shrinks, so that show can open the next advert during those 10
    // frames.
    _isShown = false;
    _networkTimeout.stop();
    addons().admob().removeEventListeners(this);
    addons().admob().hideBanner();
    if (_closeButton) std::exchange(_closeButton, nullptr)->removeFromParent(true);
    if (!_houseAd) return finishClosing();

    // The stage owns the picture while it shrinks; the next advert may well begin before it is gone.
    engine::Button* leaving = std::exchange(_houseAd, nullptr).get();
    // A picture on its way out no longer takes clicks.
    leaving->removeEventListeners(this);
    tweenScale(*leaving, 0, SHRINK_FRAMES, engine::Transition::easeOutSine, [this, leaving] {
        leaving->removeFromParent(true);
        finishClosing();
    });
}

void Interstitial::finishClosing() {
    // If a new advert was opened while the old picture was shrinking, the overlay now belongs to
    // the new one and must stay. The closed event for the old one is posted all the same.
    if (!_isShown) _overlay.release();
    dispatchEvent(Events::INTERSTITIAL_VIEW_CLOSED);
}

} // namespace framework
