#pragma once

#include <cstddef>

namespace platform {

// What a server that is not ours may cost us.
inline constexpr int DOWNLOAD_TIME_LIMIT_MS = 15'000;
inline constexpr std::size_t DOWNLOAD_SIZE_LIMIT = std::size_t{4} << 20;
inline constexpr int REMOTE_PICTURE_SIDE_LIMIT = 2048;

/// The largest of any picture, our own atlases included.
inline constexpr int PICTURE_SIDE_LIMIT = 4096;

} // namespace platform
