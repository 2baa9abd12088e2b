#pragma once

#include "platform/Picture.h"

#include <optional>

namespace platform {

/// The size that a PNG, JPEG or GIF declares. Nothing for other bytes and for a picture beyond PICTURE_SIDE_LIMIT, so
/// that a small file cannot make a decoder take gigabytes.
std::optional<Size> measurePicture(ByteView encoded);

bool isPng(ByteView encoded);

} // namespace platform
