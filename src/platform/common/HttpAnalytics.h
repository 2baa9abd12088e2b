#pragma once

#include "platform/Services.h"

namespace platform {

class Loader;
struct Settings;

/// Sends each event as one GET request to the analytics server, and ignores the answer.
class HttpAnalytics final : public Analytics {
public:
    HttpAnalytics(const Settings& settings, Loader& loader) : _settings(settings), _loader(loader) {}

    /// This, or null when the settings name no server or no account.
    Analytics* ifConfigured();
    void trackEvent(std::string_view category, std::string_view action) override;

private:
    const Settings& _settings;
    Loader& _loader;
};

} // namespace platform
