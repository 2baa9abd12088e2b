#pragma once

#include "framework/extensions/ServiceModule.h"

#include <map>
#include <memory>
#include <optional>

namespace framework {

/// Opens the phone's dialog for sharing a message, with a link and a picture if given.
class MorvaneSocialModule : public ServiceModule<MorvaneSocialModule> {
public:
    using Image = std::optional<platform::Picture>;

    void ini();
    bool isSupported() const { return says(_sharing, &platform::SocialSharing::isSupported); }

    // Each gives whether the dialog took the message. It opens even without one.
    bool sendFacebookMessage(std::string_view message, std::string_view url = {}, const Image& image = {}) {
        return share(platform::SocialNetwork::Facebook, message, url, image);
    }
    bool sendTwitterMessage(std::string_view message, std::string_view url = {}, const Image& image = {}) {
        return share(platform::SocialNetwork::Twitter, message, url, image);
    }
    bool sendWieboMessage(std::string_view message, std::string_view url = {}, const Image& image = {}) {
        return share(platform::SocialNetwork::SinaWeibo, message, url, image);
    }

private:
    friend class engine::Runtime;
    MorvaneSocialModule() = default;

    bool share(platform::SocialNetwork network, std::string_view message, std::string_view url, const Image& image);
    platform::ShareComposer& replaceComposer(platform::SocialNetwork network);
    void onStatus(platform::ComposerEvent event);

    platform::SocialSharing* _sharing = nullptr;
    std::map<platform::SocialNetwork, std::shared_ptr<platform::ShareComposer>> _composers;
};

} // namespace framework
