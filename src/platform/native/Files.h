#pragma once

#include "platform/Bytes.h"

#include <filesystem>
#include <optional>

namespace platform {

std::optional<Bytes> readFile(const std::filesystem::path& path);

/// Writes a temporary file, syncs it and renames it, so that `path` holds either its old content or all of the new.
bool writeFile(const std::filesystem::path& path, ByteView content);

/// The folder of the running program.
std::filesystem::path programFolder();

} // namespace platform
