/*
 * Turns the clips of a library into picture files, drawing only what the cache does not hold. The
 * frames are first gathered as shots, on one thread, and sorted into atlases and loose files; then
 * both groups are worked off in parallel. Results are cached at two levels: single sprites, and
 * finished files. A change to one drawing therefore renders that drawing again and rebuilds its
 * atlas, while the other sprites come from the cache.
 */
#include "baker/Bake.h"

#include "baker/Atlas.h"
#include "baker/Cache.h"
#include "baker/Library.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace baker {
namespace {

/// From this one on, the atlases hold skies and glows, which need full colour or, at half scale, dithering. The figures
/// and effects before it are drawn in flat tones, and 256 colours do for them.
constexpr int FIRST_SCENERY_ATLAS = 4;

/// One frame to be rendered.
struct Shot {
    // Points into the library's script, which must outlive the shot.
    const Clip* clip;
    int index;
    Fragment drawing;

    // The size is hashed on top of the drawing's own hash, so equal drawings of equal size share a
    // key whatever their clips are called. "fit" marks a frame whose size comes from measuring.
    Hash key() const {
        return hashOf(clip->box ? toText(clip->box->width) + "x" + toText(clip->box->height) : "fit", drawing.hash);
    }
    std::string name() const { return clip->name + fourDigits(index); }

    Bitmap rendered() const {
        return within(clip->source, [this] {
            // A clip with a box keeps that whole area. Without one, the measured area is
            // deliberately roomy, and the picture is cut down afterwards to its ink and a rim of
            // one pixel.
            const Rect area = clip->box ? *clip->box : measure(drawing);
            if (std::max(area.width, area.height) > MAX_SIDE)
                throw Error(name() + " is longer than " + std::to_string(MAX_SIDE) + " pixels");
            Bitmap whole = render(drawing, area);
            return clip->box ? std::move(whole) : whole.cut(whole.ink().grown(1));
        });
    }
};

struct SpriteHeader {
    Rect frame;
    int width, height;
};

// A cached sprite is the raw header followed by the raw pixels. The header gives the size, and the
// record counts only if its length matches that size exactly; otherwise the sprite is rendered and
// stored anew. A change to SpriteHeader changes this format.
Sprite spriteOf(const Shot& shot, const Cache& cache) {
    SpriteHeader header{};
    if (const auto bytes = cache.find(shot.key()); bytes && bytes->size() > sizeof header) {
        std::memcpy(&header, bytes->data(), sizeof header);
        Sprite sprite{header.frame, {header.width, header.height}};
        if (sizeof header + sprite.bitmap.bytes().size() == bytes->size()) {
            std::memcpy(sprite.bitmap.pixels.data(), bytes->data() + sizeof header, sprite.bitmap.bytes().size());
            return sprite;
        }
    }
    Sprite sprite = Sprite::trimmed(shot.rendered());
    header = {sprite.frame, sprite.bitmap.width, sprite.bitmap.height};
    cache.store(shot.key(),
                std::string(reinterpret_cast<const char*>(&header), sizeof header).append(sprite.bitmap.bytes()));
    return sprite;
}

/// The game takes every picture whose name begins with a clip's, from the first atlas that has any.
void checkPrefixes(const Script& script) {
    // Rigs are not drawn, and clips with a file of their own are in no atlas.
    const auto isPacked = [](const Clip& clip) { return !clip.isRig && clip.file.empty(); };
    for (auto shorter = script.clips.begin(); shorter != script.clips.end(); ++shorter) {
        const Clip& clip = shorter->second;
        // This relies on the clips being in name order, where names that begin with `clip.name`
        // follow it directly, so the first that does not ends the search.
        for (auto longer = std::next(shorter); longer != script.clips.end() && longer->first.starts_with(clip.name);
             ++longer) {
            const Clip& other = longer->second;
            // With "Fire" in atlas 2, "FireBall" may be in atlas 3, since the search for "Fire"
            // stops at 2. In atlas 1 or 2 it would be mixed in.
            if (isPacked(clip) && isPacked(other) && other.atlas <= clip.atlas)
                throw Error(other.source + ": " + other.name + " would be taken for frames of " + clip.name +
                            "; it needs an atlas after " + std::to_string(clip.atlas));
        }
    }
}

// An unchanged file is not written, so it keeps its time stamp.
void update(const std::filesystem::path& path, const std::string& bytes) {
    if (!std::filesystem::exists(path) || readFile(path) != bytes) writeFile(path, bytes);
}

void bakeLooseFile(const Shot& shot, const Cache& cache, const std::filesystem::path& out) {
    // The prefix keeps this PNG apart from the sprite record that `spriteOf` stores under the
    // plain key.
    const Hash key = hashOf("png", shot.key());
    auto png = cache.find(key);
    if (!png) cache.store(key, png.emplace(shot.rendered().png()));
    auto path = out / shot.clip->file;
    // Frame 3 of "glow.png" goes to "glow0003.png".
    if (shot.clip->frames > 1) path.replace_filename(path.stem().string() + fourDigits(shot.index) + ".png");
    update(path, *png);
}

void bakeAtlas(int number, const std::vector<Shot>& shots, const Cache& cache, const std::filesystem::path& out) {
    const auto name = "assets_" + std::to_string(number);
    const std::array files{"xml/" + name + ".xml", "png/x2/" + name + ".png", "png/x1/" + name + ".png"};
    // Names count as well as drawings, because the XML lists them: renaming a clip makes a new
    // atlas from cached sprites.
    Hash key = hashOf(name);
    for (const Shot& shot : shots)
        key = hashOf(shot.name() + std::to_string(shot.key()), key);

    std::array<std::optional<std::string>, files.size()> contents;
    std::ranges::transform(files, contents.begin(), [&](const auto& file) { return cache.find(hashOf(file, key)); });
    // The three files belong together, so if one is missing all are made again.
    if (std::ranges::count(contents, std::optional<std::string>()) > 0) {
        std::map<std::string, Sprite> sprites;
        // The entries are made before the threads start. The threads then only assign to entries
        // that exist, and the map itself does not change under them.
        for (const Shot& shot : shots)
            sprites[shot.name()];
        inParallel(shots.size(), [&](std::size_t i) { sprites.at(shots[i].name()) = spriteOf(shots[i], cache); });
        // The packer's message starts with "its pictures", and the atlas name in front completes
        // it.
        const Atlas atlas = within(name, [&] { return Atlas::pack(sprites); });
        const bool isScenery = number >= FIRST_SCENERY_ATLAS;
        contents = {atlas.description,
                    isScenery ? atlas.picture.roundedPng() : atlas.picture.indexedPng(Dithering::Off),
                    atlas.picture.halved().indexedPng(isScenery ? Dithering::On : Dithering::Off)};
        for (std::size_t i = 0; i < files.size(); ++i)
            cache.store(hashOf(files[i], key), *contents[i]);
    }
    for (std::size_t i = 0; i < files.size(); ++i)
        update(out / files[i], *contents[i]);
}

} // namespace

void bake(Library& library, const Cache& cache, const std::filesystem::path& out) {
    checkPrefixes(library.script());

    std::array<std::vector<Shot>, ATLAS_COUNT> atlases;
    std::vector<Shot> loose;
    for (const auto& [name, clip] : library.script().clips) {
        if (clip.isRig) continue;
        auto& shots = clip.file.empty() ? atlases.at(clip.atlas - 1) : loose;
        for (int index = 0; index < clip.frames; ++index)
            shots.push_back({&clip, index, library.frame(clip, index)});
    }

    inParallel(loose.size(), [&](std::size_t i) { bakeLooseFile(loose[i], cache, out); });
    inParallel(atlases.size(), [&](std::size_t i) { bakeAtlas(static_cast<int>(i) + 1, atlases[i], cache, out); });
    // This comes last, once the run has looked up or stored what it needs. An error in either pass
    // skips it.
    cache.sweep();
}

} // namespace baker
