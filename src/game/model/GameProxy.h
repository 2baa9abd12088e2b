#pragma once

#include "game/Engine.h"
#include "game/model/GlobalTimer.h"
#include "game/model/data/GameIDs.h"
#include "game/model/vo/LevelRecords.h"
#include "game/model/vo/SaveRecord.h"

#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class ITower;
class Tile;
struct MeleeAtackData;

struct FieldSize {
    int h = 0; ///< rows
    int w = 0; ///< columns
};

/// The centre of the model: the configuration, the levels and the player's way through them, the grid of tiles, and
/// the building, pausing and tearing down of a level.
class GameProxy : public engine::Proxy {
public:
    static constexpr std::string_view NAME = "GameProxy";

    // Configuration and levels

    /// Reads the configuration, the levels and the slot's progress, and sets the current level. Throws a DataError
    /// for a level that cannot be played.
    void parseXML(bool needSave = true);
    /// Throws what parseXML() would, but needs no slot and keeps nothing.
    static void checkLevels();

    FieldSize fieldSize;
    int cellSize = 0;
    /// The columns at each side, and the rows at the top and the bottom, on which no tower may stand.
    int tilesLimitH = 0;
    int tilesLimitTop = 0;
    int tilesLimitBot = 0;
    bool showGrid = false;
    bool showTilesIds = false;
    double gameSpeed = UNSET;
    /// Seconds from the end of a level to its pop-up.
    double delayFinish = UNSET;
    int unitsLimit = 0;

    std::map<std::string, LevelRecord, std::less<>> arrLevels;
    int maxLevel = 0;

    // The current level

    /// Empty, and 0, while there is none: after a tear-down, until the next parseXML().
    std::string currentLevelId;
    int currentLevelNum = 0;
    /// Chosen on the map; the next parseXML() makes it current.
    std::string selectedLvlOnMap;

    /// These three throw when there is no current level.
    int currBgNum() const;
    int currHelpPage() const;
    double startWavesCd() const;
    /// Copies, which the caller may count down; empty when there is no current level.
    std::vector<StartTower> arrStartTowers() const;
    std::vector<Wave> arrUnitsWaves() const;
    bool isTowerSlotAvailable(std::string_view towerClassName) const;
    bool isMagicAvailable(std::string_view spellClassName) const;

    // Progress

    LevelsStates objLevelsStates;

    bool isMaxLevelCompleted() const { return currentLevelNum >= maxLevel; }
    /// The current level was won with this many stars. Saves; moves on unless the level was once won with more.
    void nextLevel(int stLen);
    SaveRecord getCurrentDataForSave() const;

    // The life of a level

    void buildGame();
    void destroyGame();
    /// Forgets the slot's gold, upgrades and progress; what is saved stays.
    void resetGameData();
    /// Forgets the scores and the lost towers. These outlast resetGameData(), which giving up a level calls too.
    void forgetResults();

    /// Stops the tick and mutes the game.
    void pauseGame(bool tweenStop = true, bool createPopUp = false);
    /// Starts the tick and brings back the sound, whatever stopped them. During a pause, undoPause() will do so.
    void resumeGame(bool tweenResume = true);
    /// Restores only what pauseGame() stopped, so a game that a pop-up had halted stays halted.
    void undoPause();
    /// Stops the tick until resumeGame(), even if a pause is undone meanwhile.
    void blockTimer();

    GlobalTimer globalTimer;

    // The field

    /// Holds the tiles. The first call after a tear-down builds the grid.
    const std::shared_ptr<Sprite>& fieldContainer();
    /// Drops the tiles and forgets their container, leaving whatever else is in it.
    void cleanFieldContainer();

    /// By row, then column. Each tile is also the record of what stands on it.
    std::vector<std::vector<std::shared_ptr<Tile>>> arrTiles;
    /// The same tiles by id, such as "5_6_tile"; made for the caller.
    std::map<std::string, Tile*, std::less<>> dicTilesStates() const;
    /// Has no effect: whether the tiles show is settled by `showGrid` when they are made.
    void setVisibleTiles(bool /*visible*/) const {}
    /// The game container's position less the field's.
    Point pOffsetC;

    /// Puts the object at the front of a layer: the one given, else its own. Without either, nothing happens.
    void addObjectToContainer(DisplayObject& object, Layer containerId = Layer::NONE) const;
    void setContainersCoordsLikeObject(const DisplayObject& object, std::initializer_list<Layer> layers) const;
    void setContainersCoordsCorrecting(Point shift, std::initializer_list<Layer> layers) const;
    void cleanContainers() const;

    void returnTowerInPanel(ITower& tower) const;
    void useMelleAtack(const MeleeAtackData& data) const;

private:
    /// What was running when pauseGame() was called.
    struct Paused {
        bool tick = false;
        bool tweens = false;
        std::optional<double> soundVolume;
        std::optional<double> musicVolume;
    };

    void readConfiguration();
    void readLevels();
    void readProgress();
    const LevelRecord& currentLevel() const;
    void setCurrentLevel(int number);
    void restart(const Paused& what);
    void buildGrid();

    int _defaultLevelNum = 0;
    std::optional<Paused> _paused;
    std::shared_ptr<Sprite> _fieldContainer;
};

} // namespace game
