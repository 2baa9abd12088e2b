/*
 * Draws the chosen frames of each subject's clips and pastes them onto one labelled sheet.
 * Subjects are first resolved to clips, and the list of clips must be complete before tiles are
 * made, since each tile points into it. Frames are fetched one after another, then measured and
 * rendered in parallel. Only then are the bitmap sizes known that the ink report and the layout
 * work from.
 */
#include "baker/Preview.h"

#include "baker/Library.h"

#include <algorithm>
#include <ostream>

namespace baker {
namespace {

constexpr int SHEET_WIDTH = 2000, LABEL_HEIGHT = 14;
/// Shown around each box, so that what spills over it can be seen.
constexpr int SPILL = 10;

// `area` is in the drawing's own units, while `x` and `y` are pixels on the sheet.
struct Tile {
    const Clip* clip;
    std::string label;
    Fragment drawing;
    Rect area;
    Bitmap bitmap;
    int x = 0, y = 0;
};

std::vector<Clip> clipsFor(const std::string& subject, const Script& script) {
    if (subject.find('#') != subject.npos) return {{.name = subject, .parts = {slideshow({subject})}}};
    if (!subject.ends_with(".art")) return {script.clip(subject)};

    std::vector<Clip> clips;
    // The added slashes make whole path parts match: "art/props/cat.art" finds the home
    // "props/cat", but "bigcat.art" does not find "cat".
    for (const auto& [name, clip] : script.clips)
        if (("/" + subject).ends_with("/" + clip.home + ".art")) clips.push_back(clip);
    if (clips.empty()) throw Error(subject + " has no clips");
    return clips;
}

void reportInk(const Clip& clip, const std::vector<Tile>& tiles, double zoom, std::ostream& report) {
    constexpr double FAR = std::numeric_limits<double>::infinity();
    Point least{FAR, FAR}, most{-FAR, -FAR};
    for (const Tile& tile : tiles) {
        const Rect ink = tile.clip == &clip ? tile.bitmap.ink() : Rect{};
        if (ink.width == 0) continue;
        least = {std::min(least.x, tile.area.x + ink.x / zoom), std::min(least.y, tile.area.y + ink.y / zoom)};
        most = {std::max(most.x, tile.area.x + ink.right() / zoom),
                std::max(most.y, tile.area.y + ink.bottom() / zoom)};
    }
    if (least.x == FAR) return;
    report << clip.name << ": ink x " << std::floor(least.x) << " to " << std::ceil(most.x) << ", y "
           << std::floor(least.y) << " to " << std::ceil(most.y);
    if (clip.box) report << " in " << clip.box->width << "x" << clip.box->height;
    report << "\n";
}

Bitmap layOut(std::vector<Tile>& tiles, int columns) {
    int x = 0, y = 0, inRow = 0, width = 1, height = 1;
    for (Tile& tile : tiles) {
        // A row takes at least one tile, even one wider than the sheet. With no column count,
        // three tiles 900 wide break after the second, as 2700 exceeds 2000.
        if (inRow > 0 && (columns > 0 ? inRow == columns : x + tile.bitmap.width > SHEET_WIDTH)) {
            x = inRow = 0;
            y = height;
        }
        tile.x = x;
        tile.y = y + LABEL_HEIGHT;
        x += tile.bitmap.width;
        ++inRow;
        width = std::max(width, x);
        height = std::max(height, tile.y + tile.bitmap.height);
    }
    return {width, height};
}

void drawGuides(cairo_t* pen, const Tile& tile, const PreviewOptions& options) {
    constexpr int GRID_STEP = 10;
    const Rect box = tile.clip->box.value_or(tile.area);
    cairo_save(pen);
    cairo_scale(pen, options.zoom, options.zoom);
    cairo_translate(pen, -tile.area.x, -tile.area.y);
    cairo_rectangle(pen, box.x, box.y, box.width, box.height);
    for (int x = box.x / GRID_STEP * GRID_STEP; options.grid && x < box.right(); x += GRID_STEP)
        cairo_rectangle(pen, x, box.y, 0, box.height);
    for (int y = box.y / GRID_STEP * GRID_STEP; options.grid && y < box.bottom(); y += GRID_STEP)
        cairo_rectangle(pen, box.x, y, box.width, 0);
    // Cairo keeps the path across a restore, so the lines are placed at the zoomed scale but
    // stroked one sheet pixel wide.
    cairo_restore(pen);
    cairo_set_line_width(pen, 1);
    cairo_set_source_rgba(pen, 0, 0, 0, .2);
    cairo_stroke(pen);
    cairo_set_source_rgb(pen, 0, 0, 0);
    cairo_move_to(pen, 2, -2);
    cairo_show_text(pen, tile.label.c_str());
}

} // namespace

Bitmap preview(Library& library, const PreviewOptions& options, std::ostream& report) {
    std::vector<Clip> clips;
    for (const auto& subject : options.subjects)
        std::ranges::move(clipsFor(subject, library.script()), std::back_inserter(clips));

    std::vector<Tile> tiles;
    for (const Clip& clip : clips) {
        // Holding `first` to `last` shows at least one frame: asking for frame 20 of a 12-frame
        // clip gives frame 11.
        const int last = std::min(options.last, clip.frames - 1), first = std::min(options.first, last);
        for (int index = first; index <= last; index += options.step)
            tiles.push_back(
                {&clip, toText(index) + (index == first ? " " + clip.name : ""), library.frame(clip, index)});
    }
    // Each call touches only its own tile and the vector no longer grows, so the calls need no
    // lock.
    inParallel(tiles.size(), [&](std::size_t i) {
        Tile& tile = tiles[i];
        tile.area = tile.clip->box ? tile.clip->box->grown(SPILL) : measure(tile.drawing);
        tile.bitmap = render(tile.drawing, tile.area, options.zoom);
    });
    for (const Clip& clip : clips)
        reportInk(clip, tiles, options.zoom, report);

    Bitmap sheet = layOut(tiles, options.columns);
    const Canvas canvas = canvasOn(sheet);
    cairo_t* pen = canvas.get();
    const auto [red, green, blue] = library.palette().channels(options.back);
    cairo_set_source_rgb(pen, red, green, blue);
    cairo_paint(pen);
    for (Tile& tile : tiles) {
        cairo_identity_matrix(pen);
        cairo_translate(pen, tile.x, tile.y);
        // The pen's source holds its own reference to the surface, so the temporary canvas may end
        // with this line.
        cairo_set_source_surface(pen, cairo_get_target(canvasOn(tile.bitmap).get()), 0, 0);
        cairo_paint(pen);
        drawGuides(pen, tile, options);
    }
    return sheet;
}

} // namespace baker
