/*
 * Bakes recipes into one library, rendering and encoding each sound in turn and appending it
 * behind a line with its name and size. Names must be unique across all the recipe files. The
 * library is written last, so a faulty recipe leaves the previous library untouched, although the
 * Ogg files of earlier sounds have already been saved.
 */
#include "sounds/Library.h"

#include "sounds/Synthesis.h"
#include "sounds/Vorbis.h"

#include <fstream>
#include <set>

namespace sounds {
namespace {

void save(const std::filesystem::path& file, const std::string& bytes) {
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    // Flushed here so that a failed write shows in the stream's state, as the destructor would
    // swallow it.
    if (!(stream << bytes << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

std::string bakeSound(const Recipe& recipe, const Orchestra& orchestra, std::set<std::string>& namesTaken) {
    try {
        // The name is claimed before rendering, so a duplicate costs no work.
        if (!namesTaken.insert(recipe.sound.name).second) throw std::runtime_error("the name is taken");
        return encodeVorbis(render(recipe, orchestra));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(recipe.origin + ": " + recipe.sound.name + ": " + error.what());
    }
}

} // namespace

void bakeLibrary(const std::filesystem::path& library, const std::vector<std::filesystem::path>& recipeFiles,
                 const Orchestra& orchestra) {
    std::string bytes = "library 1\n";
    std::set<std::string> names;
    for (const auto& file : recipeFiles) {
        for (const Recipe& recipe : readRecipes(file)) {
            const std::string ogg = bakeSound(recipe, orchestra, names);
            save(orchestra.scoreFolder / (recipe.sound.name + ".ogg"), ogg);
            // The size tells a reader where the sound ends, since Ogg data may itself contain line
            // breaks and nothing follows it as a separator.
            bytes += "sound " + recipe.sound.name + " " + std::to_string(ogg.size()) + "\n" + ogg;
        }
    }
    save(library, bytes);
}

} // namespace sounds
