#pragma once

#include "sounds/Signal.h"

#include <string>

namespace sounds {

/// The bytes of an Ogg Vorbis file that decodes to exactly as many samples.
std::string encodeVorbis(const Channels& channels);

} // namespace sounds
