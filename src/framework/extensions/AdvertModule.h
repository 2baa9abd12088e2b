#pragma once

#include "framework/extensions/ServiceModule.h"

#include <optional>
#include <utility>

namespace framework {

/// What the three advert modules have in common.
template <class T>
class AdvertModule : public ServiceModule<T> {
protected:
    template <class Work>
    static bool setUp(Work&& work) {
        return attempt("iAds::Error INI iAds System. Exctension should be in PACKAGE", work);
    }

    /// Position 0 is no banner, 1 the top and any other the bottom.
    static std::optional<platform::BannerEdge> edgeAt(unsigned position) {
        if (position > 0) return position == 1 ? platform::BannerEdge::Top : platform::BannerEdge::Bottom;
        logSystem("iAds::Disabled");
        return std::nullopt;
    }

    void reportLoaded() { this->report("ad_action_loaded", Events::IADS_LOADED); }
    void reportFailed() { this->report("ad_action_fail", Events::IADS_FAILED); }

    /// Listeners hear of the action only when it is `announced`, and only then of its end.
    void reportActionBegun(bool announced) {
        addons().trackEvent("ad_action_begin");
        if (!announced) return;
        logSystem("iAds::Begin");
        _isInAction = true;
        this->dispatchEvent(Events::IADS_BEGIN);
    }

    void reportActionFinished() {
        addons().trackEvent("ad_action_finished");
        if (!std::exchange(_isInAction, false)) return;
        logSystem("iAds::Finished");
        this->dispatchEvent(Events::IADS_FINISHED);
    }

    bool isInAction() const { return _isInAction; }

private:
    bool _isInAction = false;
};

} // namespace framework
