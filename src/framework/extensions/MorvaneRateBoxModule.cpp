/*
 * Asks the player to rate the game, through the rating prompt of the platform. ini creates the
 * prompt, counts the launch and starts listening; rate shows the prompt when its conditions are
 * met. The answers come back through onPromptEvent, which tracks them and posts one common event.
 */
#include "framework/extensions/MorvaneRateBoxModule.h"

#include "framework/MorvaneGameFrameworkAddonsLocalisation.h"

namespace framework {
namespace {

platform::RatePrompt::Texts promptTexts() {
    const auto phrase = MorvaneGameFrameworkAddonsLocalisation::getTranslationByWordId;
    return {phrase("ratebox-title"), phrase("ratebox-message"), phrase("ratebox-rate-now"), phrase("ratebox-not-now"),
            phrase("ratebox-dont-ask-again")};
}

} // namespace

void MorvaneRateBoxModule::ini() {
    attempt("RateBox::Error INI RateBox System. Exctension should be in PACKAGE", [this] {
        _prompt = &extension(&platform::Services::ratePrompt);
        if (!_prompt->isSupported()) return;
        _prompt->create(addons().os() == MorvaneGameFrameworkAddons::ANDROID ? "" : addons().apple_id(), promptTexts(),
                        {});
        // Switched off before the launch is counted, which leaves it to rate to bring the prompt
        // up.
        _prompt->setAutoPrompt(false);
        _prompt->countLaunch();
    });
    if (available()) listenTo(*_prompt, &MorvaneRateBoxModule::onPromptEvent);
}

void MorvaneRateBoxModule::rate() {
    logSystem("RateBox: rate");
    // Without a prompt the request is answered as if the player had chosen later, so a listener
    // still gets RATEBOX_RATED.
    if (!available()) return onPromptEvent(platform::RatePromptEvent::LaterChosen);

    addons().trackEvent("ratebox_open");
    attempt("RateBox::Error", [this] {
        const bool isDue = _prompt->areRatingConditionsMet();
        const bool isRated = _prompt->didRateCurrentVersion();
        logSystem("areRatingConditionsMet", isDue);
        logSystem("didRateCurrentVersion", isRated);
        // The texts are fetched anew here, so the prompt does not depend on the language in use at
        // ini.
        if (isDue && !isRated) _prompt->show(promptTexts());
    });
}

void MorvaneRateBoxModule::onPromptEvent(platform::RatePromptEvent event) {
    // RATEBOX_RATED means that an answer was given, not that it was yes; the three choices differ
    // only in the tracked action and the log.
    const auto answer = [this](std::string_view line, std::string_view action) {
        logSystem(line);
        report(action, Events::RATEBOX_RATED);
    };
    using Event = platform::RatePromptEvent;
    switch (event) {
    case Event::RateChosen: return answer("RateBox: rated", "ratebox_rated");
    case Event::LaterChosen: return answer("RateBox: canceled", "ratebox_canceled");
    case Event::NeverChosen: return answer("RateBox: will never rate", "ratebox_never_rated");
    case Event::Displayed: return logSystem("RateBox: displayed");
    }
}

} // namespace framework
