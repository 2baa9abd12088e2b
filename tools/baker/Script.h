#pragma once

#include "baker/Clip.h"
#include "baker/Palette.h"

namespace baker {

struct FontSource {
    std::string name, path;
};

/// All that the .art files say.
struct Script {
    Palette palette;
    std::vector<FontSource> fonts;
    std::map<std::string, Clip> clips;

    /// Reads every .art file below `folder`.
    static Script load(const std::filesystem::path& folder);

    /// Adds one file; `name` is its path below the art folder, without the extension.
    void read(const std::string& name, std::string_view text);
    const Clip& clip(const std::string& name) const;
};

/// Shows each picture for one frame.
Part slideshow(const std::vector<std::string>& pictures);

} // namespace baker
