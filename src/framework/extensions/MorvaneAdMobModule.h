#pragma once

#include "framework/extensions/AdvertModule.h"

namespace framework {

/// The ad network's banners and full-screen adverts. A request that was made is answered by IADS_LOADED or IADS_FAILED.
class MorvaneAdMobModule : public AdvertModule<MorvaneAdMobModule> {
public:
    static constexpr unsigned CENTRE = 5;
    static constexpr std::string_view MEDIUM_RECTANGLE = "IAB_MRECT";

    // Each gives whether the request was made.
    bool iniBannerAd(std::string_view key, unsigned position = CENTRE, std::string_view size = MEDIUM_RECTANGLE);
    /// The advert is shown as soon as it arrives.
    bool iniFullScreenAd(std::string_view key);

    void hideBanner();

private:
    friend class engine::Runtime;
    MorvaneAdMobModule();

    static bool request(std::string_view key, const std::function<void(platform::AdNetwork&)>& ask);
    void onNetworkEvent(platform::AdNetworkEvent event);

    platform::AdNetwork* _network;
};

} // namespace framework
