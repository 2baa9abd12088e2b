/*
 * Passes requests for adverts to the host's ad network and turns the network's events into loaded
 * or failed reports. The constructor subscribes to those events if there is a network; both kinds
 * of request go through request().
 */
#include "framework/extensions/MorvaneAdMobModule.h"

namespace framework {

MorvaneAdMobModule::MorvaneAdMobModule() : _network(engine::host().services().adNetwork) {
    if (_network) listenTo(*_network, &MorvaneAdMobModule::onNetworkEvent);
}

bool MorvaneAdMobModule::iniBannerAd(std::string_view key, unsigned position, std::string_view size) {
    return request(key, [&](platform::AdNetwork& network) { network.showBanner(size, position); });
}

bool MorvaneAdMobModule::iniFullScreenAd(std::string_view key) {
    return request(key, &platform::AdNetwork::cacheFullScreen);
}

void MorvaneAdMobModule::hideBanner() {
    if (_network) attempt("iAds::Error", [this] { _network->hideBanner(); });
}

bool MorvaneAdMobModule::request(std::string_view key, const std::function<void(platform::AdNetwork&)>& ask) {
    bool requested = false;
    setUp([&] {
        platform::AdNetwork& network = extension(&platform::Services::adNetwork);
        if (!network.isSupported()) return;
        // The key is set before the advert is asked for, and `requested` turns true only once
        // `ask` has returned. An unsupported network leaves it false.
        network.setKey(key);
        ask(network);
        requested = true;
    });
    return requested;
}

void MorvaneAdMobModule::onNetworkEvent(platform::AdNetworkEvent event) {
    using Event = platform::AdNetworkEvent;
    // The advert is asked to appear before listeners hear that it has loaded.
    if (event == Event::FullScreenReceived) attempt("iAds::Error", [this] { _network->showFullScreen(); });
    if (event == Event::BannerReceived || event == Event::FullScreenReceived)
        reportLoaded();
    else
        reportFailed();
}

} // namespace framework
