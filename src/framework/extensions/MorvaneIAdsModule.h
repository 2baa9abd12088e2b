#pragma once

#include "framework/extensions/AdvertModule.h"

namespace framework {

/// The adverts of iOS itself: a banner and an interstitial. A set-up that fails posts IADS_FAILED at once.
class MorvaneIAdsModule : public AdvertModule<MorvaneIAdsModule> {
public:
    /// 0 is no banner, 1 the top and any other the bottom.
    void iniBannerAd(unsigned position);
    /// False on failure, and where there are no interstitials; a top banner is then set up instead.
    bool iniFullScreenAd();

    void hideBanner();
    void showBanner();
    void destroyBannerAd();

private:
    friend class engine::Runtime;
    MorvaneIAdsModule() = default;

    platform::IosAds& service();
    void ifAvailable(const std::function<void()>& work);
    void onAdEvent(platform::IosAdEvent event);

    platform::IosAds* _service = nullptr;
};

} // namespace framework
