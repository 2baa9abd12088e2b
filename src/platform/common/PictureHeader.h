#pragma once

#include "platform/Picture.h"
#include "platform/common/Limits.h"

#include <optional>

namespace platform {

/// The size that a PNG, JPEG or GIF declares. Nothing for other bytes and for a picture beyond `sideLimit`, so
/// that a small file cannot make a decoder take gigabytes.
std::optional<Size> measurePicture(ByteView encoded, int sideLimit = PICTURE_SIDE_LIMIT);

bool isPng(ByteView encoded);

} // namespace platform
