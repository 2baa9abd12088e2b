/*
 * Fills the phone's share dialog and launches it. Each call to share replaces the network's stored
 * composer, fills the new one, then opens it; any status event that comes back clears the
 * composers of the three networks. ini has to store the sharing service first, or share gives
 * false.
 */
#include "framework/extensions/MorvaneSocialModule.h"

namespace framework {
namespace {

using platform::SocialNetwork;

constexpr std::string_view SHARING_ERROR = "MorvaneSocialModule::Error";

} // namespace

void MorvaneSocialModule::ini() {
    attempt("MorvaneSocialModule::Error INI MorvaneSocialModule System. Exctension should be in PACKAGE", [this] {
        _sharing = &extension(&platform::Services::social);
        logSystem("MorvaneSocialModule::isSupported", _sharing->isSupported());
    });
}

bool MorvaneSocialModule::share(SocialNetwork network, std::string_view message, std::string_view url,
                                const Image& image) {
    // Also false while _sharing is null, so replaceComposer may follow the pointer.
    if (!isSupported()) return false;
    bool accepted = false;
    const bool launched = attempt(SHARING_ERROR, [&] {
        platform::ShareComposer& composer = replaceComposer(network);
        if (network == SocialNetwork::Facebook) addons().trackEvent("social_facebook");

        composer.clear();
        if (!url.empty()) composer.addLink(url);
        // A failing picture from the caller ends the attempt before launch, whereas a failing icon
        // is only logged and the dialog still opens.
        if (image)
            composer.addPicture(*image);
        else if (const Image& icon = addons().iconBitmapData())
            attempt(SHARING_ERROR, [&] { composer.addPicture(*icon); });
        accepted = !message.empty() && composer.setMessage(message);
        composer.launch();
    });
    // Both are needed: launch may throw after the message was taken.
    return launched && accepted;
}

platform::ShareComposer& MorvaneSocialModule::replaceComposer(SocialNetwork network) {
    std::shared_ptr<platform::ShareComposer>& composer = _composers[network];
    // A late event from the old composer would reach onStatus and clear its successor.
    if (composer) composer->setListener({});
    composer = _sharing->createComposer(network);
    listenTo(*composer, &MorvaneSocialModule::onStatus);
    return *composer;
}

void MorvaneSocialModule::onStatus(platform::ComposerEvent /*event*/) {
    for (const SocialNetwork network : {SocialNetwork::Twitter, SocialNetwork::Facebook, SocialNetwork::SinaWeibo}) {
        if (const auto& composer = _composers[network]) attempt(SHARING_ERROR, [&] { composer->clear(); });
    }
}

} // namespace framework
