// sound_baker LIBRARY SOUND_FONT SCORE_FOLDER RECIPES...
//
// Renders every sound of the recipe files into the game's sound library, and leaves each one in SCORE_FOLDER as an Ogg
// file to listen to. See docs/sound.md.

#include <fstream>
#include <iostream>

#include "Synthesis.h"
#include "Vorbis.h"

namespace sounds {
namespace {

void save(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    if (!(stream << bytes << std::flush)) throw std::runtime_error("cannot write " + file.string());
}

std::string bakeSound(const Recipe& recipe, const Orchestra& orchestra) {
    try {
        return encodeVorbis(render(recipe, orchestra));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(recipe.origin + ": " + recipe.sound.name + ": " + error.what());
    }
}

/// In the format that engine::SoundLibrary reads.
std::string bakeLibrary(std::span<char*> recipeFiles, const Orchestra& orchestra) {
    std::string library = "library 1\n";
    for (const char* file : recipeFiles) {
        for (const Recipe& recipe : readRecipes(file)) {
            const std::string ogg = bakeSound(recipe, orchestra);
            save(orchestra.scoreFolder / (recipe.sound.name + ".ogg"), ogg);
            library += "sound " + recipe.sound.name + " " + std::to_string(ogg.size()) + "\n" + ogg;
        }
    }
    return library;
}

} // namespace
} // namespace sounds

int main(int argc, char** argv) try {
    const std::span arguments(argv, static_cast<std::size_t>(argc));
    if (arguments.size() < 5) throw std::runtime_error("usage: sound_baker LIBRARY SOUND_FONT SCORE_FOLDER RECIPES...");
    sounds::save(arguments[1], sounds::bakeLibrary(arguments.subspan(4), {arguments[2], arguments[3]}));
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
