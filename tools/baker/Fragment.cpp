/*
 * Collects the definitions behind a piece of SVG, and hashes the piece together with them.
 */
#include "baker/Fragment.h"

#include <set>

namespace baker {
namespace {

void collectNeeds(const Fragment& fragment, std::set<const Fragment*>& seen, std::string& text) {
    for (const auto& [id, need] : fragment.needs) {
        // Shared needs are written once, and a circle of references comes to an end. Each need
        // follows those it refers to itself.
        if (!seen.insert(need).second) continue;
        collectNeeds(*need, seen, text);
        text += need->text;
    }
}

} // namespace

void Fragment::seal() {
    hash = hashOf(text);
    // Reads the stored hashes, so whatever this fragment needs must be sealed before it.
    for (const auto& [id, need] : needs)
        hash = hashOf(std::to_string(need->hash), hash);
}

std::string Fragment::definitions() const {
    std::set<const Fragment*> seen;
    std::string all = "<defs>";
    collectNeeds(*this, seen, all);
    return all + "</defs>";
}

std::string attribute(std::string_view name, std::string_view value) {
    std::string text = " " + std::string(name) + "=\"";
    for (const char character : value) {
        if (character == '"' || character == '&' || character == '<')
            text += "&#" + std::to_string(character) + ";";
        else
            text += character;
    }
    return text + '"';
}

} // namespace baker
