/*
 * Turns the packed rule tables into parsed documents and builds the emitter for the rocket's
 * trail. The getters and getParticle go through parseDataFile, which prefers a text registered by
 * replaceFile to the packed one. The replacements are shared by the whole process, and a new one
 * affects only later parses.
 */
#include "game/model/data/XMLassets.h"

#include "embedded/data.h"
#include "engine/render/Texture.h"
#include "game/Engine.h"
#include "game/model/data/Constants.h"
#include "game/model/data/DataFile.h"
#include "game/view/particles/GameParticle.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <utility>

namespace game {
namespace {

// The transparent comparator lets parseDataFile search by string_view without building a
// std::string.
struct ReplacedFiles : Singleton<ReplacedFiles> {
    std::map<std::string, std::string, std::less<>> textByName;
};

DataFile parseDataFile(std::string_view fileName) {
    const auto& replaced = ReplacedFiles::getInstance().textByName;
    const auto found = replaced.find(fileName);
    return {fileName, found == replaced.end() ? embedded::data(fileName) : found->second};
}

/// A soft white disc, which the emitter tints. It is computed because decoding a picture would take a frame.
platform::Picture smokePuff() {
    constexpr int SIDE = 32;
    constexpr double RADIUS = SIDE / 2.0;
    platform::Bytes pixels;
    for (int y = 0; y < SIDE; ++y) {
        for (int x = 0; x < SIDE; ++x) {
            // The 0.5 measures from the pixel's middle, so the disc is symmetric. The cap at 1
            // keeps the corners clear: at (0, 0) the distance is about 1.37, and uncapped its
            // density of -0.88 would square to a visible 196.
            const double distance = std::min(std::hypot(x + 0.5 - RADIUS, y + 0.5 - RADIUS) / RADIUS, 1.0);
            // Squaring the density below softens the rim: halfway out it is 0.75, which gives 255
            // * 0.5625, cut to 143.
            const double density = 1 - distance * distance;
            // This overload appends BYTES_PER_PIXEL copies of one value, so a pixel's channels are
            // equal.
            pixels.insert(pixels.end(), platform::Picture::BYTES_PER_PIXEL,
                          static_cast<std::uint8_t>(255 * density * density));
        }
    }
    return {{SIDE, SIDE}, std::move(pixels)};
}

} // namespace

// Looks only at the packed data, so a replacement has no influence here, and a packed file that is
// empty counts as missing.
bool XMLassets::hasFile(std::string_view fileName) {
    return !embedded::data(fileName).empty();
}

void XMLassets::replaceFile(std::string_view fileName, std::string text) {
    // Checked before the map is touched; otherwise a mistyped name would be stored and the packed
    // table read as if nothing had happened.
    if (!hasFile(fileName)) throw DataError(std::string(fileName) + ": the game has no such data file");
    ReplacedFiles::getInstance().textByName[std::string(fileName)] = std::move(text);
}

DataFile XMLassets::getGameConfigXML() {
    return parseDataFile("gameConfig.xml");
}

DataFile XMLassets::getlevelsXML() {
    return parseDataFile("levels.xml");
}

DataFile XMLassets::getGameEnemiesXML() {
    return parseDataFile("enemies.xml");
}

DataFile XMLassets::getGameAlliesXML() {
    return parseDataFile("allies.xml");
}

DataFile XMLassets::getGameUnitsSettingsXML() {
    return parseDataFile("unitsSettings.xml");
}

DataFile XMLassets::getGameSubUnitsXML() {
    return parseDataFile("subUnits.xml");
}

DataFile XMLassets::getMainTowerXML() {
    return parseDataFile("main_tower.xml");
}

DataFile XMLassets::getGameTowersXML() {
    return parseDataFile("towers.xml");
}

DataFile XMLassets::getTowersSettingsXML() {
    return parseDataFile("towersSettings.xml");
}

DataFile XMLassets::getGameShellsXML() {
    return parseDataFile("shells.xml");
}

DataFile XMLassets::getGameExplosionsXML() {
    return parseDataFile("explosions.xml");
}

DataFile XMLassets::getGameDebrisXML() {
    return parseDataFile("debris.xml");
}

DataFile XMLassets::getGameDecorsXML() {
    return parseDataFile("decors.xml");
}

DataFile XMLassets::getShootEffectsXML() {
    return parseDataFile("shootEffects.xml");
}

DataFile XMLassets::getAfterHitEffectsXML() {
    return parseDataFile("afterHitEffect.xml");
}

DataFile XMLassets::getAfterMAgicEffectsXML() {
    return parseDataFile("afterMagicEffect.xml");
}

DataFile XMLassets::getMagicsXML() {
    return parseDataFile("magics.xml");
}

// The file is "fullens.xml", without the method's "t"; replaceFile needs the file's spelling.
DataFile XMLassets::getFullentsXML() {
    return parseDataFile("fullens.xml");
}

DataFile XMLassets::getTowersUpgradesXML() {
    return parseDataFile("towersUpgrades.xml");
}

DataFile XMLassets::getResourcesXML() {
    return parseDataFile("resources.xml");
}

std::shared_ptr<GameParticle> XMLassets::getParticle(std::string_view id) {
    // Tested first, so that other ids cost neither a parse nor a texture.
    if (id != Constants::PARTICLE_ROCKET) return nullptr;
    const DataFile config = parseDataFile("rocketTrail.xml");
    return std::make_shared<GameParticle>(config.root().node(), engine::Texture::fromPicture(smokePuff()));
}

} // namespace game
