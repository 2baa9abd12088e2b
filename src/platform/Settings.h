#pragma once

#include <array>
#include <string>

namespace platform {

/// What a publisher fills in, each through a CMake option (see cmake/Settings.cmake). All are empty by default, and an
/// empty one switches its service off. Some are secrets, so none is ever logged.
struct Settings {
    static constexpr int MEDAL_COUNT = 16;

    std::string assetServer; ///< Base address of the games list and the promo file, without a final slash.
    std::string analyticsServer;
    std::string analyticsAccount;
    std::string appStoreId;

    std::string appStoreGameLink;
    std::string appStorePublisherLink;
    std::string googlePlayGameLink;
    std::string googlePlayPublisherLink;

    std::string partnerDomain;
    std::string partnerWalkthroughLink;

    std::string portalPackage; ///< Dotted path of the page's object that holds the portal client; empty: the window.
    std::string leaderboardKey;
    std::array<std::string, MEDAL_COUNT> medalCodes; ///< In the order of the medals.

    /// The settings that this program was built with.
    static Settings fromBuild();
};

} // namespace platform
