/*
 * Describes the machine to the game, for an installed program or for one in a browser, which
 * carries no separate version.
 */
#include "platform/common/Capabilities.h"

#include <algorithm>

namespace platform {
namespace {

#ifdef NDEBUG
constexpr bool IS_DEBUG_BUILD = false;
#else
constexpr bool IS_DEBUG_BUILD = true;
#endif

/// "de" of "de_AT.UTF-8" or "de-AT"; English where the locale names no language, as "C" does.
std::string languageOf(std::string_view locale) {
    const std::string_view language = locale.substr(0, locale.find_first_of("_-."));
    // Three-letter codes fall back too: "fil_PH" gives "fil", whose length is not 2, so the result
    // is "en".
    return std::string(language.size() == 2 ? language : "en");
}

std::string versionText(std::string_view system) {
    // Literals are joined here, so the macro must be a quoted string; "1.2.3" with the system
    // "LNX" becomes "LNX 1,2,3,0".
    std::string version = ZARNHOLT_VERSION ".0";
    std::replace(version.begin(), version.end(), '.', ',');
    return std::string(system) + ' ' + version;
}

} // namespace

Capabilities installedCapabilities(std::string_view system, std::string os, std::string_view locale) {
    return {"Desktop", versionText(system), std::move(os), languageOf(locale), ZARNHOLT_VERSION, IS_DEBUG_BUILD};
}

Capabilities browserCapabilities(std::string os, std::string_view locale) {
    return {"PlugIn", versionText("WEB"), std::move(os), languageOf(locale), std::nullopt, IS_DEBUG_BUILD};
}

} // namespace platform
