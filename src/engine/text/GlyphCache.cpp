/*
 * Stores rasterised letters in square GPU pages and remembers where each one went. A new letter
 * goes to the newest page, or to a fresh one when that is full; earlier pages are not tried again.
 * The glyphs point to the pages' images without owning them, so glyphs and pages are dropped
 * together.
 */
#include "engine/text/GlyphCache.h"

#include "engine/render/GpuImage.h"

#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <array>

namespace engine {

class GlyphCache::Page {
public:
    static constexpr int SIDE = 1024;

    // One node per column lets the packer work to the exact pixel. It keeps pointers into
    // `_nodes`, so a page must stay where it was built.
    Page() { stbrp_init_target(&_packer, SIDE, SIDE, _nodes.data(), SIDE); }

    /// Nothing when the page has no room for it.
    std::optional<Glyph> add(const GlyphBitmap& bitmap) {
        stbrp_rect place{.w = bitmap.size.width, .h = bitmap.size.height};
        if (!stbrp_pack_rects(&_packer, &place, 1)) return std::nullopt;

        // Premultiplied white has its coverage in every channel.
        platform::Bytes pixels;
        pixels.reserve(bitmap.coverage.size() * platform::Picture::BYTES_PER_PIXEL);
        for (const std::uint8_t ink : bitmap.coverage)
            pixels.insert(pixels.end(), platform::Picture::BYTES_PER_PIXEL, ink);
        _image->write(place.x, place.y, {bitmap.size, std::move(pixels)});

        constexpr double TEXEL = 1.0 / SIDE;
        // Fractions of the page: a letter placed at x = 512 starts at u = 0.5.
        return Glyph{_image.get(), {place.x * TEXEL, place.y * TEXEL, place.w * TEXEL, place.h * TEXEL}, bitmap.box};
    }

private:
    std::shared_ptr<GpuImage> _image = GpuImage::blank({SIDE, SIDE});
    stbrp_context _packer{};
    std::array<stbrp_node, SIDE> _nodes{};
};

GlyphCache::GlyphCache() = default;

GlyphCache::~GlyphCache() = default;

const Glyph* GlyphCache::find(const Key& key) const {
    const auto found = _glyphs.find(key);
    return found == _glyphs.end() ? nullptr : &found->second;
}

const Glyph& GlyphCache::add(const Key& key, const GlyphBitmap& bitmap) {
    // An empty glyph is stored too, so a space is not rasterised again at each use. The reference
    // holds until the cache is cleared.
    return _glyphs[key] = pack(bitmap);
}

void GlyphCache::clear() {
    _glyphs.clear();
    _pages.clear();
}

void GlyphCache::trim() {
    constexpr std::size_t MAX_PAGES = 4;
    if (_pages.size() > MAX_PAGES) clear();
}

Glyph GlyphCache::pack(const GlyphBitmap& bitmap) {
    // A letter wider or higher than a page could not be packed even into a fresh one.
    if (bitmap.coverage.empty() || std::max(bitmap.size.width, bitmap.size.height) > Page::SIDE) return {};
    if (!_pages.empty())
        if (const auto glyph = _pages.back()->add(bitmap)) return *glyph;
    return _pages.emplace_back(std::make_unique<Page>())->add(bitmap).value_or(Glyph{});
}

} // namespace engine
