#pragma once

#include "framework/extensions/AdvertModule.h"

#include <memory>

namespace framework {

/// Stage adverts: a banner at the top or the bottom, and a full-screen advert. Posts IADS_BEGIN once when the player
/// follows one, and IADS_FINISHED when that is over.
class MorvaneVendrelIAdsModule : public AdvertModule<MorvaneVendrelIAdsModule> {
public:
    /// 0 is no banner, 1 the top and any other the bottom. A new banner takes the place of the old one.
    void iniBannerAd(unsigned position);
    bool iniFullScreenAd();

    // The wish is remembered, also for a banner that is still to come.
    void hide();
    void show();
    /// Takes a wanted banner off for the moment, or puts it back.
    void setTmpShow(bool shown);

private:
    friend class engine::Runtime;
    MorvaneVendrelIAdsModule() = default;

    void attachBanner(bool attached);
    void onBannerEvent(platform::StageAdEvent event);
    void onFullScreenEvent(platform::StageAdEvent event);

    platform::StageAds* _stageAds = nullptr;
    std::shared_ptr<platform::StageAd> _banner;
    std::shared_ptr<platform::StageAd> _fullScreen;
    bool _isWanted = true;
};

} // namespace framework
