/*
 * Cuts a texture into sub-textures once, in the constructor, and afterwards answers lookups from a
 * map sorted by name. An exact name is a plain map search. A prefix goes through `find`, which
 * both list getters share, so for one prefix the names and the textures come out in matching
 * order.
 */
#include "engine/render/TextureAtlas.h"

#include "engine/core/Xml.h"

#include <algorithm>

namespace engine {
namespace {

// Folds A to Z alone; other bytes, such as those of accented letters, compare as they are.
bool isBeforeIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [lower](char x, char y) { return lower(x) < lower(y); });
}

} // namespace

TextureAtlas::TextureAtlas(TexturePtr texture, const pugi::xml_node& description) : _texture(std::move(texture)) {
    for (const pugi::xml_node& element : description.children("SubTexture")) {
        // Pixels to points: at scale 2, a width of 64 becomes 32.
        const auto points = [&](const char* name) { return numberOf(element, name) / _texture->scale(); };
        const Rect region{points("x"), points("y"), points("width"), points("height")};
        const Rect frame{points("frameX"), points("frameY"), points("frameWidth"), points("frameHeight")};
        const bool isTrimmed = frame.width > 0 && frame.height > 0;
        // When a name occurs twice, the first one stays.
        _subTextures.try_emplace(element.attribute("name").value(),
                                 _texture->subTexture(region, isTrimmed ? std::optional(frame) : std::nullopt));
    }
}

TexturePtr TextureAtlas::getTexture(std::string_view name) const {
    const auto found = _subTextures.find(name);
    return found == _subTextures.end() ? nullptr : found->second;
}

std::vector<std::string> TextureAtlas::getNames(std::string_view prefix) const {
    std::vector<std::string> names;
    for (const auto* entry : find(prefix))
        names.push_back(entry->first);
    return names;
}

std::vector<TexturePtr> TextureAtlas::getTextures(std::string_view prefix) const {
    std::vector<TexturePtr> textures;
    for (const auto* entry : find(prefix))
        textures.push_back(entry->second);
    return textures;
}

std::vector<const TextureAtlas::Table::value_type*> TextureAtlas::find(std::string_view prefix) const {
    std::vector<const Table::value_type*> entries;
    // Names with a common prefix are neighbours in the map, so the walk starts at the first
    // candidate and ends at the first mismatch. An empty prefix takes in the whole table.
    for (auto entry = _subTextures.lower_bound(prefix); entry != _subTextures.end() && entry->first.starts_with(prefix);
         ++entry)
        entries.push_back(&*entry);

    // The frames of one clip differ in digits alone, so this is nearly always in order already.
    const auto byName = [](const auto* a, const auto* b) { return isBeforeIgnoringCase(a->first, b->first); };
    // The map puts "Zoo" before "ant", as capitals have lower codes; this order swaps them. Names
    // that differ in case alone keep their map order.
    if (!std::is_sorted(entries.begin(), entries.end(), byName))
        std::stable_sort(entries.begin(), entries.end(), byName);
    return entries;
}

} // namespace engine
