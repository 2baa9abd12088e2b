#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace game {

class DataFile;
class GameParticle;

/// Data that the game cannot work with. The message names the file, the element and the reason.
class DataError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// The rule tables packed into the program. Every call parses a new document.
class XMLassets {
public:
    XMLassets() = delete;

    /// For the rest of this run, reads `text` in place of the packed file of this name ("levels.xml"). For tools and
    /// tests; catalogues are read once, so call it before the game starts. Throws when there is no such file.
    static void replaceFile(std::string_view fileName, std::string text);
    static bool hasFile(std::string_view fileName);

    static DataFile getGameConfigXML();
    static DataFile getlevelsXML();
    static DataFile getGameEnemiesXML();
    static DataFile getGameAlliesXML();
    static DataFile getGameUnitsSettingsXML();
    static DataFile getGameSubUnitsXML();
    static DataFile getMainTowerXML();
    static DataFile getGameTowersXML();
    static DataFile getTowersSettingsXML();
    static DataFile getGameShellsXML();
    static DataFile getGameExplosionsXML();
    static DataFile getGameDebrisXML();
    static DataFile getGameDecorsXML();
    static DataFile getShootEffectsXML();
    static DataFile getAfterHitEffectsXML();
    static DataFile getAfterMAgicEffectsXML();
    static DataFile getMagicsXML();
    static DataFile getFullentsXML();
    static DataFile getTowersUpgradesXML();
    static DataFile getResourcesXML();

    /// A new emitter of the rocket's trail for "particle_rocket"; null for any other id.
    static std::shared_ptr<GameParticle> getParticle(std::string_view id);
};

} // namespace game
