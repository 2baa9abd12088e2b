/*
 * Supplies what it takes to pass for one edition of the game: the machine's capabilities and the
 * services found there, besides made-up settings that are the same for all. A name becomes an
 * `Edition` once, and the other functions branch on that. The services are pointers into the
 * caller's `StandIns`, which must therefore outlive them.
 */
#include "platform/headless/Editions.h"

#include "platform/common/Capabilities.h"
#include "platform/headless/StandIns.h"

#include <utility>

namespace platform {

std::optional<Edition> editionNamed(std::string_view name) {
    constexpr std::pair<std::string_view, Edition> EDITIONS[] = {{"desktop", Edition::Desktop},
                                                                 {"web", Edition::Web},
                                                                 {"partner", Edition::Partner},
                                                                 {"ios", Edition::Ios},
                                                                 {"android", Edition::Android}};
    // The match is exact, so "Web" and an empty name give nothing.
    for (const auto& [editionName, edition] : EDITIONS)
        if (editionName == name) return edition;
    return {};
}

Settings madeUpSettings() {
    Settings settings{
        .assetServer = "https://assets.example",
        .analyticsServer = "https://analytics.example/event",
        .analyticsAccount = "XX-000000-1",
        .appStoreId = "123456789",
        .appStoreGameLink = "https://ios-store.example/game",
        .appStorePublisherLink = "https://ios-store.example/publisher",
        .googlePlayGameLink = "https://android-store.example/game",
        .googlePlayPublisherLink = "https://android-store.example/publisher",
        .partnerDomain = "partner.example",
        .partnerWalkthroughLink = "https://www.partner.example/walkthrough",
        .leaderboardKey = "0123456789abcdef0123456789abcdef",
    };
    constexpr std::size_t CODE_LENGTH = 32;
    for (int medal = 0; medal < Settings::MEDAL_COUNT; ++medal) {
        // The number is padded to 32 characters, so no two medals share a code: medal 0 gets 31
        // zeros and "1", medal 9 would get 30 zeros and "10".
        const std::string number = std::to_string(medal + 1);
        settings.medalCodes[medal] = std::string(CODE_LENGTH - number.size(), '0') + number;
    }
    return settings;
}

Capabilities capabilitiesOf(Edition edition) {
    switch (edition) {
    case Edition::Web:
    case Edition::Partner: return browserCapabilities("Linux", "en");
    case Edition::Ios: return installedCapabilities("IOS", "iPhone OS 7.1 iPad3,1", "en");
    case Edition::Android: return installedCapabilities("AND", "Linux", "en");
    // Leads to the return below the switch. With no default here, compilers can warn about an
    // edition that is added but not handled.
    case Edition::Desktop: break;
    }
    return installedCapabilities("LNX", "Linux", "en");
}

Services servicesOf(Edition edition, StandIns& standIns) {
    Services services{.analytics = &standIns.analytics};
    if (edition == Edition::Web || edition == Edition::Partner) {
        const bool isPartner = edition == Edition::Partner;
        // The partner's page lies under the `partnerDomain` of `madeUpSettings`; the other page
        // does not.
        standIns.page.url = isPartner ? "https://games.partner.example/zarnholt/" : "https://portal.example/zarnholt/";
        standIns.page.bridge = isPartner;
        services.page = &standIns.page;
        services.portal = &standIns.portal;
    }
    // The blocks add up: Ios takes these three and the four below, Android just these. Services
    // not set here keep their defaults.
    if (edition == Edition::Ios || edition == Edition::Android) {
        services.ratePrompt = &standIns.ratePrompt;
        services.notifications = &standIns.notifications;
        services.adNetwork = &standIns.adNetwork;
    }
    if (edition == Edition::Ios) {
        services.gameCenter = &standIns.gameCenter;
        services.stageAds = &standIns.stageAds;
        services.iosAds = &standIns.iosAds;
        services.social = &standIns.social;
    }
    return services;
}

} // namespace platform
