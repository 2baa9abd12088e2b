/*
 * Builds a level on request, takes it down again and brings towers to rest on their tiles.
 * startLevel() asks for the game form, while createGame() lays out the containers, adds the
 * pictures and the start towers and then sets the waves going. A tower comes in through
 * addTowerOnField(), which either places it at once or tweens it to its tile, and both ways end in
 * TWEENING_TOWER_FINISH. Touches and drags are left to _hand, which listens from createGame() on
 * and is silenced while the game is blocked. The two pictures are held here so that clearGame()
 * can remove them.
 */
#include "game/view/mediators/GameMediator.h"

#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "game/controller/events/GameEvents.h"
#include "game/controller/managers/Combat.h"
#include "game/controller/managers/GameFieldManager.h"
#include "game/controller/managers/ResourcesManager.h"
#include "game/controller/managers/SaveDataManager.h"
#include "game/controller/managers/ScoreManager.h"
#include "game/controller/managers/ScreensManager.h"
#include "game/controller/managers/TowersManager.h"
#include "game/model/FormsProxy.h"
#include "game/model/GameProxy.h"
#include "game/model/PanelProxies.h"
#include "game/model/TowersProxy.h"
#include "game/model/data/Global.h"
#include "game/model/data/NotificationsConsts.h"
#include "game/utils/DateFormat.h"
#include "game/utils/GameUtils.h"
#include "game/view/components/ComponentHelp.h"
#include "game/view/forms/FormGame.h"
#include "game/view/game/Tile.h"
#include "game/view/healthBars/HealthBar.h"
#include "game/view/media/Music.h"
#include "game/view/media/SoundFX.h"
#include "game/view/messages/Message.h"
#include "game/view/score/IScoreTF.h"

#include <string>
#include <utility>

namespace game {

namespace {

/// The field lies half a cell to the left of the screen and this much higher.
constexpr double FIELD_RAISE = 10;
/// The front picture ends this far above the bottom of the screen, behind the panel.
constexpr double FRONT_GROUND_RAISE = 80;
constexpr double HELP_DELAY = 0.5;
constexpr double SETTLE_SECONDS = 0.08;
constexpr int HIGH_TOWER_STOREYS = 6;

// A change for a resource that has no counter is dropped.
void changeResource(const ChangeResourceInPanel& change) {
    if (const auto counter = proxy<ScoreTFsProxy>().getScoreProgress(change.id))
        counter->updateSrore({.score = change.count, .add = change.add});
}

} // namespace

GameMediator::GameMediator() : _gameProxy(proxy<GameProxy>()), _towersProxy(proxy<TowersProxy>()) {}

void GameMediator::interests(Interests& on) {
    on(CREATE_GAME, &GameMediator::createGame);
    on(START_LEVEL, &GameMediator::startLevel);
    on(START_DRAG_VIEW_ELEMENT, [this](const std::shared_ptr<IViewElement>& element) { _hand.take(element); });
    on(ADD_TOWER_ON_FIELD, &GameMediator::addTowerOnField);
    on(REMOVE_TOWER_FROM_STAGE, [this](const std::shared_ptr<ITower>& tower) { _hand.forget(tower); });
    on(CHANGE_RESOURCE_IN_PANEL, changeResource);
    on(CLEAR_GAME, &GameMediator::clearGame);
    on(BLOCK_GAME, [this] { setBlocked(true); });
    on(UN_BLOCK_GAME, [this] { setBlocked(false); });
    on(START_WAVES, [] { postNotification(CREATE_UNITS_WAVES); });
    on(QUICK_EXIT, [] { ResourcesManager::getInstance().resetResourcesOnLevelStart(); });
    on(AFTER_RESET, afterReset);
    on(SET_MAIN_TOWER_HEALTH_BAR,
       [this] { showKingState(_towersProxy.getTowerCurrentUpgradeById(GameIDs::TOWER_BASE, Constants::UPGRADE_HP)); });
    on(TIMER_TICK, &GameMediator::onTick);
}

void GameMediator::onTick(double step) {
    _hand.tick(step);
    // Time counts toward the score only during play, while the hand is ticked in any state.
    if (isGameplay()) ScoreManager::getInstance().tickTimeSrore(step);
}

// The life of a level

void GameMediator::startLevel(const StartLevel& body) {
    _gameProxy.selectedLvlOnMap = body.lvl;
    postNotification(CREATE_FORM, FormParams{.cl = viewClass<FormGame>(), .destroy = true, .restart = true});
    ResourcesManager::getInstance().rememberStartGold();

    // Only the first level started through this mediator writes a save; later calls return here.
    // If the current level is 0, lastCompletedLvl keeps the record's default.
    if (!std::exchange(_isFirstStart, false)) return;
    SaveRecord record{.maxLevel = _gameProxy.maxLevel, .date = DateFormat::getCurrentDate()};
    if (_gameProxy.currentLevelNum > 0) record.lastCompletedLvl = _gameProxy.currentLevelNum;
    SaveDataManager::getInstance().saveGameData(record);
}

// The field has to come first: layOutField() fills the background container that addScenery()
// sorts, and it sets pOffsetC, which tweening() needs for arriving towers. The waves are asked for
// only after the start towers have been.
void GameMediator::createGame() {
    postNotification(REMOVE_SAVE_SLOTS, true);
    layOutField();
    addScenery();
    postNotification(CREATE_START_TOWERS);
    _hand.setListening(true);

    // The help opens by itself only when the game form was the last one created, and a help page
    // of 0 means none is due.
    if (dynamic_cast<const FormGame*>(proxy<FormsProxy>().lastCreatedForm.get()) && _gameProxy.currHelpPage() != 0)
        postNotification(CREATE_UI_COMPONENT, ComponentRequest{.cl = viewClass<ComponentHelp>(), .delay = HELP_DELAY});
    Music::play(SoundIDS::MUSIC_GAME);
    postNotification(START_WAVES);
    ScoreManager::getInstance().setStartTimeScore();
}

// With a cell of 60 the field stands at (-30, -10). If the game container is at (0, 0), pOffsetC
// becomes (30, 10), so the field must have its position before the subtraction.
void GameMediator::layOutField() {
    const double cell = _gameProxy.cellSize;
    Sprite& field = *_gameProxy.fieldContainer();
    _gameProxy.addObjectToContainer(field, GameIDs::CONTAINER_BG);
    field.setPosition({-cell / 2, -FIELD_RAISE});
    _gameProxy.setContainersCoordsLikeObject(field, {GameIDs::CONTAINER_TOWERS_AND_ELEMENTS, GameIDs::CONTAINER_UNITS_1,
                                                     GameIDs::CONTAINER_UNITS_2, GameIDs::CONTAINER_UNITS_3,
                                                     GameIDs::CONTAINER_EFFECTS});
    _gameProxy.pOffsetC = Global::gameContainer()->position() - field.position();

    const auto ceiling = ScreensManager::getInstance().getGameElementMCByName("AssetCeil");
    ceiling->touchable = false;
    ceiling->setPosition({_gameProxy.tilesLimitH * cell, cell});
    _gameProxy.addObjectToContainer(*ceiling, GameIDs::CONTAINER_UNITS_3);
    _hand.setCeiling(ceiling);
}

void GameMediator::addScenery() {
    const auto& screens = ScreensManager::getInstance();
    const int bgNum = _gameProxy.currBgNum();

    _backGround = screens.getGameElementImageByName("AssetGameBG" + std::to_string(bgNum));
    _gameProxy.addObjectToContainer(*_backGround, GameIDs::CONTAINER_BG);
    // layOutField() has already put the field into this container, so the picture has to go behind
    // it or it would cover the tiles.
    GameUtils::bringToBack(*_backGround);
    postNotification(CREATE_DECORS_ON_LEVEL, bgNum);

    _frontGround = screens.getGameElementImageByName("AssetGameFG" + std::to_string(bgNum));
    _frontGround->touchable = false;
    // On a screen 640 high, a picture 100 high gets y = 640 - 180 = 460 and ends at 560, which is
    // 80 above the bottom.
    _frontGround->y = Global::appResolution.y - (_frontGround->height() + FRONT_GROUND_RAISE);
    Global::gameContainer()->addChild(_frontGround);
    // The front picture has just been added to the game container, so a form that is on display is
    // raised above it again.
    if (FormGame* form = formGame(); form && form->parent()) GameUtils::bringToFront(*form);
}

void GameMediator::afterReset(bool restarted) {
    FormGame* form = formGame();
    if (!form) return;
    // A restart gives back the level's starting resources before the form and the tower slots are
    // refreshed, so neither is updated from the amounts of the abandoned try.
    if (restarted) ResourcesManager::getInstance().resetResourcesOnLevelStart();
    form->setOtherParams();
    TowersManager::getInstance().updateTowerSlots();
}

// Each pointer is emptied as its picture is removed, so clearing twice, or before any level was
// built, does nothing to the pictures.
void GameMediator::clearGame() {
    for (auto* picture : {&_backGround, &_frontGround})
        if (const auto shown = std::exchange(*picture, nullptr)) shown->removeFromParent(true);
    _hand.clear();
    postNotification(REMOVE_MESSAGE, viewClass<MessageTimer>());
}

void GameMediator::setBlocked(bool blocked) {
    if (FormGame* form = formGame(); form && form->container) form->setTouchMode(!blocked);
    _hand.setListening(!blocked);
    // The finger's release will never be heard.
    if (blocked) _hand.cutDragShort();
}

void GameMediator::showKingState(double hp) {
    if (FormGame* form = formGame()) form->updateKingState(hp);
}

// Towers arriving on a tile

void GameMediator::addTowerOnField(const AddTowerOnField& body) {
    auto& field = GameFieldManager::getInstance();
    auto& towers = TowersManager::getInstance();
    ITower& tower = *body.tower;
    // This must be asked before addTowerToArray() below enters the tower. A tower that is merely
    // moved to another tile is not new, and it keeps the upgrades, listener or health bar it got
    // the first time.
    const bool isNew = !towers.isTowerExistsOnField(tower);

    _towersProxy.addAmountOfTower(tower);
    _gameProxy.addObjectToContainer(tower);
    GameUtils::bringToBack(tower);
    if (isNew) tower.upgrade(_towersProxy.getTowerCurrentUpgradesListById(tower.id));

    if (body.add)
        placeAtOnce(tower, *body.tile);
    else
        tweening(tower, *body.tile);
    tower.arrTilesToSearch = field.getTilesInRangeForTower(tower);

    // The base tower reports its health to the form instead of getting a health bar. Wiring up new
    // towers only keeps a moved one from gaining a second listener or a second bar.
    if (isNew && TowersManager::isTowerIsBaseByTower(tower))
        tower.addEventListener(GameEvents::BASE_TOWER_HP_CHANGED, this, [](const GameEvents& event) {
            showKingState(event.Properties().GetNumber(PropsIDs::BASE_TOWER_HP));
        });
    else if (isNew)
        postNotification(CREATE_HEALTH_BAR, {.cl = viewClass<HealthBarTower>(), .bielement = body.tower});

    _towersProxy.addTowerToArray(tower);
    if (isGameplay()) towers.updateTowerSlots();
    field.updateField();
}

// This way bypasses onTowerSettled(), so a tower set down here makes no landing sound or drop
// explosion and does not count toward the medal.
void GameMediator::placeAtOnce(ITower& tower, const Tile& tile) {
    tower.setPosition(tile.position());
    tower.isOnTile = true;
    postNotification(TWEENING_TOWER_FINISH, shared(&tower));
}

void GameMediator::tweening(ITower& tower, Tile& tile) {
    // A tower that will go on falling is not pulled back up to its tile first.
    const Tile* below = GameFieldManager::getInstance().getTileRelativelyCurrentTile(&tile, Constants::DIR_BOTTOM);
    // Both tiles are tested before the tower claims its own further down. At the lowest row there
    // is no tile below, and the tower cannot fall.
    const bool willFall = tile.isFree() && below && below->isFree();
    // With a tile at y 120 and an offset of 10 the tower starts at 130. If it will fall, the
    // tween's goal is also 130 and only x moves; otherwise it is drawn up to 120.
    tower.y = tile.y + _gameProxy.pOffsetC.y;

    // It claims the tile now, so that nothing falls into it meanwhile.
    tower.setArrTiles({&tile});
    tower.positionCorrecting = true;
    tower.isMoving = true;
    Tweener::addTween(tower, {{Prop::x, tile.x}, {Prop::y, willFall ? tower.y : tile.y}},
                      {.time = SETTLE_SECONDS, .onComplete = [this, &tower] { onTowerSettled(tower); }});
}

// Ends the short tween. The moving flags are cleared before the field is updated and before the
// finish is announced, so whoever hears of it finds the tower at rest.
void GameMediator::onTowerSettled(ITower& tower) {
    auto& field = GameFieldManager::getInstance();
    tower.isOnTile = true;
    tower.isMoving = false;
    tower.positionCorrecting = false;
    field.updateAfterTweenedCorrectPosition(tower);
    // The flag is used up here: a start tower makes no drop explosion on its first landing, but
    // does take part in the check on later ones.
    if (!std::exchange(tower.isStartTower, false)) TowersManager::makeDropExplosionIfUnderTowerExists(tower);
    postNotification(TWEENING_TOWER_FINISH, shared(&tower));

    // The sound and the medal are for stacking, so a tower with nothing beneath it stops here. A
    // column of six or more earns the medal.
    if (!field.isTileUnderTowerIsBusy(tower)) return;
    SoundFX::play(SoundIDS::SOUND_PUT_TOWER_ON_TOWER);
    if (field.getTowerAmountInColumn(tower) >= HIGH_TOWER_STOREYS) _highTower.award();
}

bool GameMediator::isSomeTowerClose(const ITower& tower) {
    const auto& field = GameFieldManager::getInstance();
    for (const auto side : {Constants::DIR_TOP, Constants::DIR_BOTTOM, Constants::DIR_LEFT, Constants::DIR_RIGHT}) {
        // Beyond the edge of the field there is no neighbour, so the pointer is tested before its
        // tower is.
        const Tile* neighbour = field.getTileRelativelyCurrentTile(combat::tileOf(tower), side);
        if (neighbour && neighbour->t) return true;
    }
    return false;
}

} // namespace game
