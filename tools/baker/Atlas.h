#pragma once

#include "baker/Bitmap.h"

namespace baker {

/// No picture is longer, since not every GPU would take it.
constexpr int MAX_SIDE = 4096;

/// A frame with its blank margin cut away.
struct Sprite {
    /// Where the whole frame lies, seen from the corner of `bitmap`.
    Rect frame;
    Bitmap bitmap;

    static Sprite trimmed(const Bitmap& whole);
};

/// Many sprites on one picture, and the XML that says where each is.
struct Atlas {
    std::string description;
    Bitmap picture;

    static Atlas pack(const std::map<std::string, Sprite>& sprites);
};

} // namespace baker
