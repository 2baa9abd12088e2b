#pragma once

#include "engine/Runtime.h"
#include "engine/text/Font.h"

#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace engine {

/// How much ink covers each pixel of one letter, in rows from the top.
struct GlyphBitmap {
    platform::Size size;
    platform::Bytes coverage;
    /// Where it goes, in ems from the pen.
    Rect box;
};

/// The letters rasterised so far, packed into pages on the GPU so that all text on a screen shares one image.
class GlyphCache : public Singleton<GlyphCache> {
public:
    /// Font, letter, size and blur.
    using Key = std::tuple<const Font*, char32_t, int, int>;

    GlyphCache();
    ~GlyphCache() override;

    const Glyph* find(const Key& key) const;
    const Glyph& add(const Key& key, const GlyphBitmap& bitmap);

    // Only between frames: a draw list points into the pages.
    void clear();
    /// Starts afresh when too many letters have piled up, as they do while a window is being resized.
    void trim();

private:
    class Page;

    Glyph pack(const GlyphBitmap& bitmap);

    std::map<Key, Glyph> _glyphs;
    std::vector<std::unique_ptr<Page>> _pages;
};

} // namespace engine
