#pragma once

#include "platform/Host.h"
#include "platform/Services.h"
#include "platform/Settings.h"

namespace platform {

struct StandIns;

/// The machine that the headless host pretends to be.
enum class Edition { Desktop, Web, Partner, Ios, Android };

/// From "desktop", "web", "partner", "ios" or "android".
std::optional<Edition> editionNamed(std::string_view name);

/// Every setting filled with an invented value; the addresses are under the reserved name "example".
Settings madeUpSettings();

Capabilities capabilitiesOf(Edition edition);

/// Sets the stand-ins up for the edition, and gives those that it has.
Services servicesOf(Edition edition, StandIns& standIns);

} // namespace platform
