/*
 * Packs an event into a query address and hands it to the loader with a callback that does
 * nothing, so a failed request goes unnoticed.
 */
#include "platform/common/HttpAnalytics.h"

#include "platform/Address.h"
#include "platform/Host.h"
#include "platform/Settings.h"

namespace platform {

Analytics* HttpAnalytics::ifConfigured() {
    return isWebAddress(_settings.analyticsServer) && !_settings.analyticsAccount.empty() ? this : nullptr;
}

void HttpAnalytics::trackEvent(std::string_view category, std::string_view action) {
    // Encoding keeps an "&" or "=" inside a value from splitting the query.
    _loader.load(_settings.analyticsServer + "?account=" + encodeComponent(_settings.analyticsAccount) +
                     "&category=" + encodeComponent(category) + "&action=" + encodeComponent(action),
                 [](const std::optional<Bytes>&) {});
}

} // namespace platform
