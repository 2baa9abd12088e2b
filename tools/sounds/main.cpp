// sound_baker LIBRARY SOUND_FONT SCORE_FOLDER RECIPES...
//
// Renders the game's sound library. See docs/sound.md.

#include "sounds/Library.h"

#include <iostream>

int main(int argc, char** argv) try {
    constexpr int FIRST_RECIPE = 4;
    if (argc <= FIRST_RECIPE) throw std::runtime_error("usage: sound_baker LIBRARY SOUND_FONT SCORE_FOLDER RECIPES...");
    sounds::bakeLibrary(argv[1], {argv + FIRST_RECIPE, argv + argc}, {.soundFont = argv[2], .scoreFolder = argv[3]});
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
