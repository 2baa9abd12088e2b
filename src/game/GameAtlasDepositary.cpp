/*
 * Lists the atlas files by number and hands both lists, with the embedded layout table, to the
 * framework's base class.
 */
#include "game/GameAtlasDepositary.h"

#include "embedded/layouts.h"

#include <string>
#include <vector>

namespace game {
namespace {

constexpr int ATLAS_COUNT = 6;

// Numbers start at 1, so the lists run from "dep/xml/assets_1.xml" to "assets_6.xml" and likewise
// for the pictures. Sharing one count and order keeps each description level with its picture.
template <class Source>
std::vector<Source> atlasFiles(const std::string& folder, const char* extension) {
    std::vector<Source> files;
    for (int number = 1; number <= ATLAS_COUNT; ++number)
        files.push_back(Source{folder + "assets_" + std::to_string(number) + extension});
    return files;
}

} // namespace

// The framework puts the asset scale, "x1" or "x2", in place of the "@".
GameAtlasDepositary::GameAtlasDepositary()
    : MorvaneGameFrameworkAbstractAtlasDepositary(std::string(NAME), atlasFiles<Description>("dep/xml/", ".xml"),
                                                  atlasFiles<Picture>("dep/png/@/", ".png"),
                                                  {.layoutTable = embedded::layouts("layouts.json")}) {}

} // namespace game
