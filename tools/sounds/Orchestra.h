#pragma once

#include "sounds/Signal.h"

#include <filesystem>
#include <span>

namespace sounds {

/// Recorded instruments, played by FluidSynth from a General MIDI sound font.
struct Orchestra {
    std::filesystem::path soundFont;
    /// Where the scores lie as MIDI files.
    std::filesystem::path scoreFolder;

    /// The first `seconds` of a score, in stereo and in a hall.
    Channels playScore(const std::string& name, double seconds) const;

    /// A dry chord, held for `hold` of its `seconds`.
    Signal playChord(int instrument, std::span<const double> keys, double hold, double seconds) const;
};

} // namespace sounds
