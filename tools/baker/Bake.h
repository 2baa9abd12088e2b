#pragma once

#include <filesystem>

namespace baker {

class Cache;
class Library;

/// Writes the atlases, at both scales, and the clips that have files of their own, below `out`.
void bake(Library& library, const Cache& cache, const std::filesystem::path& out);

} // namespace baker
