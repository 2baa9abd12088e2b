/*
 * Sets up a banner and a full-screen advert, and turns their events into reports of an action
 * begun or finished. _isWanted holds the lasting wish set by hide and show, while setTmpShow
 * changes only what is attached now. Without a banner, hide and show change just the wish, which
 * iniBannerAd applies at its end.
 */
#include "framework/extensions/MorvaneVendrelIAdsModule.h"

namespace framework {

void MorvaneVendrelIAdsModule::iniBannerAd(unsigned position) {
    const auto edge = edgeAt(position);
    if (!edge) return;
    setUp([&] {
        _stageAds = &extension(&platform::Services::stageAds);
        // Must come before _banner is overwritten, or the old banner would stay attached. A
        // failure here is only logged and does not stop the new banner.
        attachBanner(false);
        _banner = _stageAds->createBanner(*edge);
        listenTo(*_banner, &MorvaneVendrelIAdsModule::onBannerEvent);
        _banner->setAttached(true);
        logSystem("Vendrel iAds::Initialised");
        if (!_isWanted) hide();
    });
}

bool MorvaneVendrelIAdsModule::iniFullScreenAd() {
    return setUp([this] {
        _stageAds = &extension(&platform::Services::stageAds);
        _fullScreen = _stageAds->createFullScreen();
        listenTo(*_fullScreen, &MorvaneVendrelIAdsModule::onFullScreenEvent);
        _fullScreen->setAttached(true);
        logSystem("Vendrel iAds::Initialised");
    });
}

void MorvaneVendrelIAdsModule::hide() {
    _isWanted = false;
    attachBanner(false);
}

void MorvaneVendrelIAdsModule::show() {
    _isWanted = true;
    attachBanner(true);
}

void MorvaneVendrelIAdsModule::setTmpShow(bool shown) {
    // After hide, even setTmpShow(true) leaves the banner off.
    if (_isWanted) attachBanner(shown);
}

void MorvaneVendrelIAdsModule::attachBanner(bool attached) {
    if (!_banner || !says(_stageAds, &platform::StageAds::isSupported)) return;
    attempt("iAds::Error", [&] { _banner->setAttached(attached); });
}

void MorvaneVendrelIAdsModule::onBannerEvent(platform::StageAdEvent event) {
    if (event == platform::StageAdEvent::ActionStarted)
        reportActionBegun(!isInAction());
    else if (event == platform::StageAdEvent::ActionComplete)
        reportActionFinished();
}

void MorvaneVendrelIAdsModule::onFullScreenEvent(platform::StageAdEvent event) {
    // Any event but ActionStarted counts as the end here; for the banner only ActionComplete does.
    if (event == platform::StageAdEvent::ActionStarted)
        reportActionBegun(!isInAction());
    else
        reportActionFinished();
}

} // namespace framework
