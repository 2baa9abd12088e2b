#include "platform/Settings.h"

// Takes the place of the library's own definition. The tests' server answers for every host under "example".
platform::Settings platform::Settings::fromBuild() {
    Settings settings;
    settings.assetServer = "http://assets.example";
    settings.analyticsServer = "http://analytics.example/event";
    settings.analyticsAccount = "XX-000000-1";
    settings.partnerDomain = "partner.example";
    settings.leaderboardKey = "leaderboard-key";
    for (int medal = 0; medal < Settings::MEDAL_COUNT; ++medal)
        settings.medalCodes[medal] = "medal-" + std::to_string(medal + 1);
    return settings;
}
