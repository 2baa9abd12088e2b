#include "baker/Atlas.h"

#include <stb/stb_rect_pack.h>

#include <algorithm>

namespace baker {
namespace {

/// Sprites start on multiples of this and are padded by as much, so the half-scale atlas is this one halved.
constexpr int GRID = 2;

int cellsFor(int pixels) {
    return (pixels + GRID - 1) / GRID + 2;
}

/// Places the cells on a sheet of that width and gives the height used, or none when they do not fit.
std::optional<int> shelve(std::vector<stbrp_rect>& cells, int width) {
    stbrp_context packer;
    std::vector<stbrp_node> nodes(width);
    stbrp_init_target(&packer, width, MAX_SIDE / GRID, nodes.data(), width);
    if (!stbrp_pack_rects(&packer, cells.data(), static_cast<int>(cells.size()))) return std::nullopt;
    int height = 1;
    for (const auto& cell : cells)
        height = std::max(height, cell.y + cell.h);
    return height;
}

/// Tries a range of widths and keeps the squarest sheet that wastes little.
Bitmap arrange(std::vector<stbrp_rect>& cells) {
    constexpr int WIDTH_STEP = 8, COST_OF_LENGTH = 64;
    int bestWidth = 0, bestCost = std::numeric_limits<int>::max();
    for (int width = WIDTH_STEP; width <= MAX_SIDE / GRID; width += WIDTH_STEP) {
        const auto height = shelve(cells, width);
        if (!height) continue;
        if (const int cost = width * *height + COST_OF_LENGTH * std::max(width, *height); cost < bestCost) {
            bestCost = cost;
            bestWidth = width;
        }
    }
    if (bestWidth == 0) throw Error("its pictures do not fit in " + std::to_string(MAX_SIDE) + " pixels square");
    return {bestWidth * GRID, *shelve(cells, bestWidth) * GRID};
}

std::string describe(const std::string& name, const Sprite& sprite, const stbrp_rect& cell) {
    const auto number = [](const char* key, int value) { return attribute(key, std::to_string(value)); };
    const Rect& frame = sprite.frame;
    std::string line = "  <SubTexture" + attribute("name", name) + number("x", (cell.x + 1) * GRID) +
                       number("y", (cell.y + 1) * GRID) + number("width", sprite.bitmap.width) +
                       number("height", sprite.bitmap.height);
    if (frame.width != sprite.bitmap.width || frame.height != sprite.bitmap.height)
        line += number("frameX", frame.x) + number("frameY", frame.y) + number("frameWidth", frame.width) +
                number("frameHeight", frame.height);
    return line + "/>\n";
}

} // namespace

Sprite Sprite::trimmed(const Bitmap& whole) {
    // A clear rim lets the edge fade out when the sprite is turned or scaled.
    const Rect ink = whole.ink().grown(1);
    const int left = std::max(0, ink.x) / GRID * GRID, top = std::max(0, ink.y) / GRID * GRID;
    const Rect kept{left, top, std::min(whole.width, ink.right()) - left, std::min(whole.height, ink.bottom()) - top};
    return {{-left, -top, whole.width, whole.height}, whole.cut(kept)};
}

Atlas Atlas::pack(const std::map<std::string, Sprite>& sprites) {
    std::map<std::pair<int, std::string_view>, std::size_t> cellByPixels;
    std::vector<stbrp_rect> cells;
    std::vector<const Bitmap*> bitmaps;
    for (const auto& [name, sprite] : sprites) {
        if (!cellByPixels.emplace(std::pair(sprite.bitmap.width, sprite.bitmap.bytes()), cells.size()).second) continue;
        cells.push_back({.w = cellsFor(sprite.bitmap.width), .h = cellsFor(sprite.bitmap.height)});
        bitmaps.push_back(&sprite.bitmap);
    }

    Atlas atlas{"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TextureAtlas>\n", arrange(cells)};
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const stbrp_rect& cell = cells[i];
        atlas.picture.paste(bitmaps[i]->cut({-GRID, -GRID, cell.w * GRID, cell.h * GRID}), cell.x * GRID,
                            cell.y * GRID);
    }
    for (const auto& [name, sprite] : sprites)
        atlas.description +=
            describe(name, sprite, cells[cellByPixels.at({sprite.bitmap.width, sprite.bitmap.bytes()})]);
    atlas.description += "</TextureAtlas>\n";
    return atlas;
}

} // namespace baker
