#pragma once

#include <string>

#include "sounds/Signal.h"

namespace sounds {

/// The bytes of an Ogg Vorbis file that decodes to exactly as many samples.
std::string encodeVorbis(const Channels& channels);

} // namespace sounds
