#pragma once

#include "platform/Host.h"

namespace platform {

/// `system` is the first word of the version text: "LNX", "IOS" or "AND".
Capabilities installedCapabilities(std::string_view system, std::string os, std::string_view locale);
Capabilities browserCapabilities(std::string os, std::string_view locale);

} // namespace platform
