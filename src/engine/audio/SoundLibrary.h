#pragma once

#include "platform/Bytes.h"
#include "platform/SoundOutput.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Named Ogg Vorbis sounds in one file, which holds data and nothing else: the line "library 1", then for each sound
/// the line "sound <name> <byte count>" and that many bytes.
class SoundLibrary {
public:
    struct Entry {
        std::string name;
        platform::Bytes ogg;
        /// Read from the Ogg pages by `parse`; `pack` ignores them.
        platform::SoundFormat format;
        std::size_t sampleFrames = 0;
    };

    /// Nothing when the file is damaged. Decodes no sound, so it is quick.
    static std::optional<SoundLibrary> parse(platform::ByteView file);
    static platform::Bytes pack(const std::vector<Entry>& entries);

    std::vector<Entry> entries;
};

} // namespace engine
