#pragma once

#include "platform/Picture.h"

namespace framework {

/// The content of an ".atf" file: premultiplied pixels in runs of one colour. Sides are 16 bits, lowest byte first.
///
///     "ZTEX"  width  height  { run length - 1, red, green, blue, alpha } ...
struct CompressedTexture {
    /// Throws std::invalid_argument when the bytes are damaged.
    static platform::Picture unpack(platform::ByteView bytes);
    static platform::Bytes pack(const platform::Picture& picture);
};

} // namespace framework
