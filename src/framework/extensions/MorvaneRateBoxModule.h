#pragma once

#include "framework/extensions/ServiceModule.h"

namespace framework {

/// Asks the player to rate the game in the phone's store. Posts RATEBOX_RATED after any answer.
class MorvaneRateBoxModule : public ServiceModule<MorvaneRateBoxModule> {
public:
    void ini();
    /// Shows the prompt if it is due. Where there is no prompt, the answer is "later", at once.
    void rate();

private:
    friend class engine::Runtime;
    MorvaneRateBoxModule() = default;

    bool available() const { return says(_prompt, &platform::RatePrompt::isSupported); }
    void onPromptEvent(platform::RatePromptEvent event);

    platform::RatePrompt* _prompt = nullptr;
};

} // namespace framework
