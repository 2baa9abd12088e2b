#pragma once

#include "sounds/Orchestra.h"

#include <filesystem>
#include <vector>

namespace sounds {

/// Renders every sound of the recipe files into the file that engine::SoundLibrary reads, and leaves each one in the
/// orchestra's score folder as an Ogg file to listen to.
void bakeLibrary(const std::filesystem::path& library, const std::vector<std::filesystem::path>& recipeFiles,
                 const Orchestra& orchestra);

} // namespace sounds
