/*
 * Drives the banner and the interstitial of iOS and turns their events into the reports shared
 * with the other adverts. The two set-up methods fetch the service through service(), which
 * creates it on first use and keeps it in _service. The hide, show and destroy calls go through
 * ifAvailable, which reads _service directly and so never creates it.
 */
#include "framework/extensions/MorvaneIAdsModule.h"

namespace framework {

void MorvaneIAdsModule::iniBannerAd(unsigned position) {
    const auto edge = edgeAt(position);
    if (!edge) return;
    if (setUp([&] { service().createBanner(*edge); }))
        logSystem("iAds::Initialised");
    else
        reportFailed();
}

bool MorvaneIAdsModule::iniFullScreenAd() {
    bool requested = false;
    const bool worked = setUp([&] {
        // The fallback leaves requested false, so the caller hears false although a banner may be
        // on its way. iniBannerAd reports a failure of its own.
        if (!service().areInterstitialsAvailable()) return iniBannerAd(1);
        service().loadInterstitial(true);
        logSystem("iAds::Initialised");
        requested = true;
    });
    if (!worked) reportFailed();
    return requested;
}

void MorvaneIAdsModule::hideBanner() {
    ifAvailable([this] { _service->setBannerVisible(false, true); });
}

void MorvaneIAdsModule::showBanner() {
    ifAvailable([this] { _service->setBannerVisible(true, true); });
}

void MorvaneIAdsModule::destroyBannerAd() {
    ifAvailable([this] { _service->destroyBanner(); });
}

platform::IosAds& MorvaneIAdsModule::service() {
    if (!_service) {
        platform::IosAds& found = extension(&platform::Services::iosAds);
        found.create();
        listenTo(found, &MorvaneIAdsModule::onAdEvent);
        // Stored last, so a set-up that breaks off earlier is tried again in full on the next
        // call.
        _service = &found;
    }
    return *_service;
}

void MorvaneIAdsModule::ifAvailable(const std::function<void()>& work) {
    if (says(_service, &platform::IosAds::isAvailable)) attempt("iAds::Error", work);
}

void MorvaneIAdsModule::onAdEvent(platform::IosAdEvent event) {
    using Event = platform::IosAdEvent;
    switch (event) {
    case Event::BannerActionBegan: return reportActionBegun(true);
    case Event::BannerActionBeganLeavingApp: return reportActionBegun(false);
    case Event::BannerActionFinished: return reportActionFinished();
    case Event::InterstitialActionBegan: return report("ad_inter_action_begin", Events::IADS_INTERSITIALS_BEGIN);
    case Event::InterstitialActionFinished:
        return report("ad_inter_action_finished", Events::IADS_INTERSITIALS_FINISHED);
    // Both kinds of advert share one report for loading and one for failing, so listeners cannot
    // tell them apart by the event.
    case Event::BannerLoaded:
    case Event::InterstitialLoaded: return reportLoaded();
    case Event::BannerFailed:
    case Event::InterstitialFailed: return reportFailed();
    }
}

} // namespace framework
