#pragma once

#include "sounds/Orchestra.h"

namespace sounds {

/// The finished sound, at its loudness. The same recipe always gives the same samples.
Channels render(const Recipe& recipe, const Orchestra& orchestra);

} // namespace sounds
