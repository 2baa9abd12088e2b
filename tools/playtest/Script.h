#pragma once

#include "playtest/Driver.h"

#include <iosfwd>

namespace playtest {

/// Carries out one line of a script, writing a `state` line to `out`. Throws BadCommand.
void runCommand(Driver& driver, std::string_view line, std::ostream& out);

} // namespace playtest
