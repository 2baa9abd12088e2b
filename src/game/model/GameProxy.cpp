/*
 * Takes a level from its data through play to tear-down. parseXML() reads the configuration first,
 * because levels are checked against the field size, and progress last, because the stored level
 * is clamped to the number of levels. A win goes through nextLevel(), which records the stars,
 * moves on and saves. destroyGame() empties the size, the levels and the current id, so parseXML()
 * must run again before another level is used. A pause keeps what was running in `_paused`, which
 * undoPause() restores and resumeGame() overrides. The grid is built on first demand.
 */
#include "game/model/GameProxy.h"

#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"
#include "game/Preloader.h"
#include "game/controller/managers/ResourcesManager.h"
#include "game/controller/managers/SaveDataManager.h"
#include "game/controller/managers/ScoreManager.h"
#include "game/controller/managers/TowersManager.h"
#include "game/controller/managers/UnitsManager.h"
#include "game/model/FormsProxy.h"
#include "game/model/LevelsReader.h"
#include "game/model/TowersProxy.h"
#include "game/model/data/DataFile.h"
#include "game/model/data/Global.h"
#include "game/model/data/NotificationsConsts.h"
#include "game/utils/DateFormat.h"
#include "game/view/components/ComponentPopUpPause.h"
#include "game/view/forms/FormGame.h"
#include "game/view/game/Tile.h"
#include "game/view/media/Music.h"
#include "game/view/media/SoundFX.h"
#include "game/view/towers/ITower.h"
#include "game/view/units/Unit.h"

#include <algorithm>
#include <utility>

namespace game {
namespace {

/// The configuration gives the game speed in tenths.
constexpr double GAME_SPEED_DIVISOR = 10;
constexpr double TILE_LABEL_SIDE = 100;

constexpr std::pair<int, std::string_view> MEDAL_BY_LEVEL[] = {
    {1, Preloader::MEDAL_BEGINNING_OF_THE_WAY},
    {10, Preloader::MEDAL_OGRE_ORC},
    {20, Preloader::MEDAL_GENERAL},
    {30, Preloader::MEDAL_EMPEROR},
};

/// The numbers on the two sides of a separator, as in "8x13" or "level_4".
std::pair<int, int> numbersAround(char separator, std::string_view text) {
    // The first number is read from the whole text and the second from what follows the separator,
    // so "8x13" gives 8 and 13. Without a separator the second is 0.
    const auto at = text.find(separator);
    return {DataValue(text).integer(), at == std::string_view::npos ? 0 : DataValue(text.substr(at + 1)).integer()};
}

bool isListed(const std::vector<std::string>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

Sprite* findLayer(Layer layer) {
    // Looked up with find(), because operator[] would add a null layer for a missing id, and
    // cleanContainers() uses each layer without a test.
    const auto& layers = Global::dicContainers();
    const auto found = layers.find(layer);
    return found == layers.end() ? nullptr : found->second.get();
}

} // namespace

// Configuration and levels

void GameProxy::parseXML(bool needSave) {
    readConfiguration();
    readLevels();
    readProgress();
    if (needSave) SaveDataManager::getInstance().saveGameData(getCurrentDataForSave());
}

void GameProxy::checkLevels() {
    // The levels are read into a temporary proxy, which takes them along when it goes.
    // readProgress() is left out, being the step that asks for saved data.
    GameProxy trial;
    trial.readConfiguration();
    trial.readLevels();
}

void GameProxy::readConfiguration() {
    const DataFile file = XMLassets::getGameConfigXML();
    const auto setting = [&](const char* element, const char* attribute) {
        return file.root().child(element).attribute(attribute);
    };

    // Rows come first: "8x13" makes a field 8 tiles high and 13 wide.
    const auto [rows, columns] = numbersAround('x', setting("field", "size").text());
    fieldSize = {rows, columns};
    cellSize = setting("field", "cellSize").integer();
    _defaultLevelNum = setting("defaultLvl", "num").integer();
    showGrid = setting("showGrid", "value").flag();
    showTilesIds = setting("showTilesIds", "value").flag();
    // A setting of 15 gives a speed of 1.5.
    gameSpeed = setting("gameSpeed", "value").real() / GAME_SPEED_DIVISOR;
    delayFinish = setting("delayFinish", "value").real();
    unitsLimit = setting("unitsLimit", "num").integer();
    tilesLimitH = setting("tilesLimitH", "num").integer();
    tilesLimitTop = setting("tilesLimitTop", "num").integer();
    tilesLimitBot = setting("tilesLimitBot", "num").integer();
}

void GameProxy::readLevels() {
    const DataFile file = XMLassets::getlevelsXML();
    const auto levels = file.root().children();
    // Without this, readProgress() would clamp between 1 and 0, and std::clamp is undefined when
    // the upper bound is below the lower.
    if (levels.empty()) file.root().refuse("there are no levels");
    for (const DataElement& level : levels)
        arrLevels["level_" + level.value("id").text()] = readLevel(level, fieldSize.h, fieldSize.w);
    // The count also serves as the highest level number, in readProgress() and
    // isMaxLevelCompleted(), so the ids in the file must run from 1 without gaps.
    maxLevel = static_cast<int>(levels.size());
}

void GameProxy::readProgress() {
    const SaveRecord saved = SaveDataManager::getInstance().getGameSavedData().value_or(SaveRecord{});
    objLevelsStates = saved.objLevelsStates.value_or(LevelsStates{});
    // A level chosen on the map goes before the stored one and is not clamped: "level_4" makes 4
    // current. Otherwise the stored number is held within the levels there are, so 35 becomes 30
    // when there are 30.
    if (selectedLvlOnMap.empty())
        setCurrentLevel(std::clamp(saved.lastCompletedLvl.value_or(_defaultLevelNum), 1, maxLevel));
    else
        setCurrentLevel(numbersAround('_', selectedLvlOnMap).second);
}

void GameProxy::setCurrentLevel(int number) {
    currentLevelNum = number;
    currentLevelId = levelKey(number);
    // A level that already has an entry keeps its state and stars; only one reached for the first
    // time becomes available.
    objLevelsStates.try_emplace(currentLevelId, LevelStateRecord{.state = Constants::LEVEL_STATE_AVAILABLE});
}

// The current level

const LevelRecord& GameProxy::currentLevel() const {
    // readLevels() starts its keys with "level_", so an empty id finds nothing and throws. Callers
    // that must cope without a level test the id first.
    const auto found = arrLevels.find(currentLevelId);
    if (found == arrLevels.end()) throw DataError("The necessary level is not exists! Please check levels.xml");
    return found->second;
}

int GameProxy::currBgNum() const {
    return currentLevel().bgNum;
}

int GameProxy::currHelpPage() const {
    return currentLevel().helpPage;
}

double GameProxy::startWavesCd() const {
    return currentLevel().stwcd;
}

std::vector<StartTower> GameProxy::arrStartTowers() const {
    return currentLevelId.empty() ? std::vector<StartTower>() : currentLevel().stower;
}

std::vector<Wave> GameProxy::arrUnitsWaves() const {
    return currentLevelId.empty() ? std::vector<Wave>() : currentLevel().waves;
}

bool GameProxy::isTowerSlotAvailable(std::string_view towerClassName) const {
    // The base needs no entry in the level's list and is available even when no level is current.
    if (TowersManager::isTowerIsBaseById(towerClassName)) return true;
    return !currentLevelId.empty() && isListed(currentLevel().availableTowers, towerClassName);
}

bool GameProxy::isMagicAvailable(std::string_view spellClassName) const {
    return !currentLevelId.empty() && isListed(currentLevel().availableMagics, spellClassName);
}

// Progress

void GameProxy::nextLevel(int stLen) {
    if (currentLevelId.empty()) return;

    // This stands before the comparison of stars, so a repeated win with a worse result unlocks
    // the medal too. It must also precede setCurrentLevel(), which changes the number compared
    // here.
    for (const auto& [level, medal] : MEDAL_BY_LEVEL)
        if (level == currentLevelNum) Preloader::unlockMedal(medal);

    const auto& saves = SaveDataManager::getInstance();
    LevelStateRecord& record = objLevelsStates[currentLevelId];
    // An equal result is not worse. With 2 stars on record, a win with 1 ends here and the level
    // stays current, while 2 or 3 are recorded and lead on.
    if (stLen < record.stLen) {
        // A worse result changes no progress, but its gold was earned.
        saves.saveGameData({.gold = ResourcesManager::getInstance().getCurrentGold()});
        return;
    }

    record = {Constants::LEVEL_STATE_FINISHED, stLen};
    // Opened before the save, for the player who wins and quits at once.
    if (!isMaxLevelCompleted()) setCurrentLevel(currentLevelNum + 1);
    // The number stored as `lastCompletedLvl` is the current one, which has already moved on. With
    // 30 levels, winning level 4 stores 5, and winning level 30 stores 30.
    saves.saveGameData(getCurrentDataForSave());
    // Otherwise the next parseXML() would return to the level chosen on the map instead of
    // following the progress.
    selectedLvlOnMap.clear();
}

SaveRecord GameProxy::getCurrentDataForSave() const {
    return {
        .gold = ResourcesManager::getInstance().getCurrentGold(),
        // After a quick exit there is no current level, and the stored one must stay.
        .lastCompletedLvl = currentLevelId.empty() ? std::nullopt : std::optional(currentLevelNum),
        .objLevelsStates = objLevelsStates,
        .maxLevel = maxLevel,
        .date = DateFormat::getCurrentDate(),
        .towUpLvls = proxy<TowersProxy>().getAllTowersUpgradeLvls(),
    };
}

// The life of a level

void GameProxy::buildGame() {
    postNotification(CREATE_GAME);
    // restart() reads this state and posts REMOVE_BLACK_SCREEN only during gameplay.
    Global::applicationState() = Constants::APP_STATE_GAMEPLAY;
}

void GameProxy::destroyGame() {
    // The removals are posted first, while the tiles and the current level are still there for
    // whatever answers them.
    for (const auto* removal : {&REMOVE_ALL_UNITS, &REMOVE_ALL_TOWERS, &REMOVE_ALL_MAGICS, &REMOVE_ALL_EXPLOSIONS,
                                &REMOVE_ALL_RESOURCES_TFS, &REMOVE_ALL_DECORS, &REMOVE_ALL_SHELLS})
        postNotification(*removal);

    // The local copy keeps the container alive, since cleanFieldContainer() resets the member. The
    // member is tested directly because fieldContainer() would build a grid just to tear it down.
    if (const auto field = _fieldContainer) {
        cleanFieldContainer();
        field->removeChildren(true);
        field->removeFromParent(true);
    }
    // From here until the next parseXML() the field is 0 by 0. A call to fieldContainer() in
    // between would make a container without tiles and keep it, so the configuration must be read
    // first.
    fieldSize = {};
    arrLevels.clear();
    // `selectedLvlOnMap` is not cleared here, so a level chosen on the map survives the tear-down
    // and the next parseXML() can pick it up.
    currentLevelId.clear();
    currentLevelNum = 0;

    postNotification(CLEAR_GAME);
}

void GameProxy::resetGameData() {
    ResourcesManager::getInstance().resetResourcesToDefault();
    proxy<TowersProxy>().resetUpgrades();
    currentLevelId.clear();
    selectedLvlOnMap.clear();
    currentLevelNum = 0;
    arrLevels.clear();
    objLevelsStates.clear();
}

void GameProxy::forgetResults() {
    ScoreManager::getInstance().forgetScores();
    proxy<TowersProxy>().forgetLostTowers();
}

void GameProxy::pauseGame(bool tweenStop, bool createPopUp) {
    // A second call keeps the first snapshot. By then the timer is stopped and the volumes are 0,
    // and recording those would leave undoPause() nothing to bring back.
    if (!_paused) {
        _paused = Paused{.tick = globalTimer.isRunning()};
        if (Global::soundOn()) _paused->soundVolume = SoundFX::getVolume();
        if (Global::musicOn()) _paused->musicVolume = Music::getVolume();
    }
    if (tweenStop) {
        Tweener::pauseAllTweens();
        // Set outside the first-call block, so a later call that stops the tweens is remembered
        // even if the first one left them running.
        _paused->tweens = true;
    }
    // The pop-up belongs to the game screen, so on other forms the request for it is ignored.
    if (createPopUp && std::dynamic_pointer_cast<FormGame>(proxy<FormsProxy>().lastCreatedForm))
        postNotification(CREATE_UI_COMPONENT, viewClass<ComponentPopUpPause>());
    globalTimer.stopTimer();
    if (Global::soundOn()) SoundFX::setVolume(0);
    if (Global::musicOn()) Music::setVolume(0);
}

void GameProxy::resumeGame(bool tweenResume) {
    // Tweens that the pause stopped are included even for resumeGame(false). This record replaces
    // the snapshot, and without them undoPause() would leave the tweens stopped.
    const Paused everything{.tick = true,
                            .tweens = tweenResume || (_paused && _paused->tweens),
                            .soundVolume = Music::SWITCHED_ON_VOLUME,
                            .musicVolume = Music::SWITCHED_ON_VOLUME};
    // A pop-up can finish closing after the window has lost focus. The game then waits for the player's return.
    if (_paused)
        _paused = everything;
    else
        restart(everything);
}

void GameProxy::undoPause() {
    // The snapshot is cleared before the restart, so a second call does nothing, and a
    // resumeGame() made during the restart takes effect at once instead of waiting.
    if (const auto paused = std::exchange(_paused, std::nullopt)) restart(*paused);
}

void GameProxy::restart(const Paused& what) {
    if (what.tweens) Tweener::resumeAllTweens();
    if (Global::applicationState() == Constants::APP_STATE_GAMEPLAY) postNotification(REMOVE_BLACK_SCREEN);
    if (what.tick) globalTimer.startTimer();
    // Sound that was off at the pause has no recorded volume and is left as it is. Sound switched
    // off since then is not turned up. Music follows the same rule.
    if (what.soundVolume && Global::soundOn()) SoundFX::setVolume(*what.soundVolume);
    if (what.musicVolume && Global::musicOn()) Music::setVolume(*what.musicVolume);
}

void GameProxy::blockTimer() {
    globalTimer.stopTimer();
    // restart() starts the timer by this flag, so stopping the timer alone would not outlast
    // undoPause(). resumeGame() sets the flag again.
    if (_paused) _paused->tick = false;
}

// The field

const std::shared_ptr<Sprite>& GameProxy::fieldContainer() {
    if (!_fieldContainer) buildGrid();
    return _fieldContainer;
}

void GameProxy::buildGrid() {
    _fieldContainer = std::make_shared<Sprite>();
    for (int row = 0; row < fieldSize.h; ++row) {
        // Rows are appended, so `arrTiles` must be empty here for its indices to match the tiles'
        // rows. cleanFieldContainer() keeps to this by dropping tiles and container together.
        auto& tiles = arrTiles.emplace_back();
        for (int column = 0; column < fieldSize.w; ++column) {
            const auto& tile = tiles.emplace_back(_fieldContainer->addNew<Tile>(row, column, cellSize));
            tile->visible = showGrid;
            if (!showTilesIds) continue;
            const auto label = _fieldContainer->addNew<TextField>(TILE_LABEL_SIDE, TILE_LABEL_SIDE, tile->id);
            label->setPosition(tile->position());
            // The label is added after its tile and lies over it, so it must let presses through.
            label->touchable = false;
        }
    }
}

// The pointers do not own the tiles and must not be kept past cleanFieldContainer().
std::map<std::string, Tile*, std::less<>> GameProxy::dicTilesStates() const {
    std::map<std::string, Tile*, std::less<>> byId;
    for (const auto& row : arrTiles)
        for (const auto& tile : row)
            byId.emplace(tile->id, tile.get());
    return byId;
}

void GameProxy::cleanFieldContainer() {
    for (const auto& row : arrTiles)
        for (const auto& tile : row)
            tile->removeFromParent(true);
    arrTiles.clear();
    // With the member null, the next fieldContainer() builds a new grid.
    _fieldContainer.reset();
}

void GameProxy::addObjectToContainer(DisplayObject& object, Layer containerId) const {
    if (const auto* element = dynamic_cast<IViewElement*>(&object); element && containerId == Layer::NONE)
        containerId = element->containerId;
    if (Sprite* layer = findLayer(containerId)) layer->addChild(shared(&object));
}

void GameProxy::setContainersCoordsLikeObject(const DisplayObject& object, std::initializer_list<Layer> layers) const {
    for (const Layer id : layers)
        if (Sprite* layer = findLayer(id)) layer->setPosition(object.position());
}

void GameProxy::setContainersCoordsCorrecting(Point shift, std::initializer_list<Layer> layers) const {
    // The shift is added to where each layer stands, so repeated calls add up: 10 moved by 5 twice
    // ends at 20.
    for (const Layer id : layers)
        if (Sprite* layer = findLayer(id)) layer->setPosition(layer->position() + shift);
}

void GameProxy::cleanContainers() const {
    // The layers themselves stay in the dictionary for further use.
    for (const auto& [id, layer] : Global::dicContainers())
        layer->removeChildren(true);
}

void GameProxy::returnTowerInPanel(ITower& tower) const {
    postNotification(RETURN_TOWER_TO_PANEL, shared(&tower));
}

void GameProxy::useMelleAtack(const MeleeAtackData& data) const {
    // A rider is no Unit, so its blow is only heard.
    if (auto* attacker = dynamic_cast<Unit*>(data.bielement.get())) {
        // A player's attacker can hit only units, and an enemy's only towers. With any other
        // pairing, or a null target, the casts and group tests let no hit through, but the sound
        // still plays.
        auto* unit = dynamic_cast<Unit*>(data.target.get());
        if (unit && attacker->shellGroup == Constants::GROUP_PLAYER)
            UnitsManager::getInstance().checkHitWithMelee(*unit, *attacker, data.dmg);
        auto* tower = dynamic_cast<ITower*>(data.target.get());
        if (tower && attacker->shellGroup == Constants::GROUP_ENEMY)
            TowersManager::getInstance().checkHitWithMelee(*tower, *attacker, data.dmg, data.isOnRight);
    }
    SoundFX::play(data.soundIds);
}

} // namespace game
