#pragma once

#include "platform/Picture.h"

#include <optional>

namespace platform {

/// Decodes a PNG, JPEG or GIF; nothing when the bytes are anything else, damaged or too large.
std::optional<Picture> decodePicture(ByteView encoded);

/// The same, but a whole PNG is only measured now and decoded when its pixels are first asked for.
std::optional<Picture> decodePictureLazily(Bytes encoded);

Bytes encodePng(const Picture& picture);

} // namespace platform
