/*
 * Watches the running game through its model, its stage and its stored saves, and throws a Breach
 * at the first broken rule. Some rules must hold at each check, such as one form on the stage or
 * no dead object in a list. Others may be broken for a moment, as when a tower falls or a screen
 * changes, so the time is carried from check to check in members and compared with a limit in
 * seconds. The battle's timed rules are tested last, and only while the game has focus and a
 * battle is on.
 */
#include "monkey/Inspector.h"

#include "engine/Engine.h"
#include "game/ViewClass.h"
#include "game/controller/managers/GameFieldManager.h"
#include "game/controller/managers/TowersManager.h"
#include "game/controller/managers/WavesUnitsManager.h"
#include "game/model/CombatProxies.h"
#include "game/model/FormsProxy.h"
#include "game/model/SceneryProxies.h"
#include "game/model/TowersProxy.h"
#include "game/model/UIComponentProxy.h"
#include "game/model/UnitsProxy.h"
#include "game/view/BlackScreen.h"
#include "game/view/afterHitEffect/IAfterHitEffect.h"
#include "game/view/afterMagicEffect/IAfterMagicEffect.h"
#include "game/view/components/ComponentPopUp.h"
#include "game/view/debris/IDebris.h"
#include "game/view/decors/IDecor.h"
#include "game/view/explosions/IExplosion.h"
#include "game/view/forms/IForm.h"
#include "game/view/game/Tile.h"
#include "game/view/magic/IMagic.h"
#include "game/view/media/Music.h"
#include "game/view/media/SoundFX.h"
#include "game/view/roofTower/IRoofTower.h"
#include "game/view/shells/IShell.h"
#include "game/view/shootEffects/IShootEffects.h"
#include "game/view/subUnits/ISubUnit.h"
#include "game/view/towers/ITower.h"
#include "platform/Stores.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <set>

namespace monkey {

using namespace game;

namespace {

// How many seconds a passing state may last. Each is a few times the longest that sound play takes.
constexpr double LONGEST_SCREEN_CHANGE = 5;
constexpr double LONGEST_FALL = 5;
constexpr double LONGEST_RELEASE = 2;
constexpr double LONGEST_HALT = 1;
constexpr double LONGEST_VERDICT = 5;
constexpr double LONGEST_PEACE = 120;
/// Shells fly by the frame but expire by the clock, so with longer frames than this they may all fall short.
constexpr double LONGEST_FAIR_STEP = 0.05;

std::string describe(const DisplayObject& object) {
    return shortClassName(typeid(object)) + " at " + engine::numberToText(object.x) + ", " +
           engine::numberToText(object.y);
}

bool isResting(const ITower& tower) {
    return tower.isOnTile && !tower.isMoving;
}

/// Judged by where the towers are drawn, not by what the tiles record.
bool standsFirm(const ITower& tower) {
    const auto& game = proxy<GameProxy>();
    const auto& towers = proxy<TowersProxy>().arrTowersOnField;
    const double cell = game.cellSize;
    if (!isResting(tower) || !towers.contains(&tower) || std::fmod(tower.x, cell) != 0) return false;

    // Rows count downwards, so the support is one cell further in y. In a field 12 rows high with
    // a bottom limit of 2 and cells of 50, a tower at y = 450 stands on the ground, since 500 =
    // (12 - 2) * 50. Otherwise a resting tower must be exactly there; whether that one is itself
    // held up is not asked here.
    const Point below = tower.position() + Point{0, cell};
    return below.y == (game.fieldSize.h - game.tilesLimitBot) * cell ||
           towers.findIf([below](const ITower& other) { return isResting(other) && other.position() == below; });
}

template <class List>
void expectAlive(const List& list, const char* listName) {
    for (const auto& object : list)
        if (object->isDead) throw Breach("a dead " + describe(*object) + " is still among " + listName);
}

/// Compares addresses alone: a tile of an earlier level has been freed.
void expectOnGrid(const Tile* tile, const DisplayObject& holder) {
    // Holding no tile at all is allowed.
    if (!tile) return;
    for (const auto& row : proxy<GameProxy>().arrTiles)
        for (const auto& known : row)
            if (known.get() == tile) return;
    throw Breach(describe(holder) + " holds a dead tile");
}

/// Changes whenever anyone is hurt, comes or goes.
double healthOnField() {
    double sum = 0;
    for (const auto& tower : proxy<TowersProxy>().arrTowersOnField)
        sum += tower->hp();
    for (const auto& unit : proxy<UnitsProxy>().arrUnitsOnField())
        if (!unit->isBoss && unit->team == Constants::TEAM_ENEMY)
            sum += unit->hp() + (isSet(unit->armor()) ? unit->armor() : 0);
    return sum;
}

// Flattens a save into amounts that should never fall, keyed by the words used in the breach
// message. A level "3" with an `stLen` of 2 becomes "the stars of 3" = 2. Absent sections count as
// empty and an absent `stLen` as 0, but text that is not JSON throws.
std::map<std::string, int> earningsIn(const std::string& text) {
    const auto slot = nlohmann::json::parse(text);
    const auto levels = slot.value("objLevelsStates", nlohmann::json::object());
    const auto upgrades = slot.value("towUpLvls", nlohmann::json::object());

    std::map<std::string, int> earnings;
    for (const auto& level : levels.items())
        earnings["the stars of " + level.key()] = level.value().value("stLen", 0);
    for (const auto& tower : upgrades.items())
        for (const auto& line : tower.value().items())
            earnings["the upgrade " + line.key() + " of " + tower.key()] = line.value();
    return earnings;
}

} // namespace

void Inspector::check(Presence presence) {
    checkSaves();
    // The saves can be compared before there is a model; everything below reads it.
    if (!hasModel()) return;
    checkForms(presence);
    checkLists();
    checkTiles();
    checkPauses();
    // When this returns, the battle's timers are left as they stand, neither advanced nor cleared.
    if (!presence.hasFocus || !isBattleOn()) return;
    checkLevelCanEnd();
    checkTowersComeToRest(presence);
    checkHandIsEmptied(presence);
}

void Inspector::checkForms(Presence presence) {
    const auto forms = childrenOfKind<IForm>(*Global::gameContainer());
    // Until the first form appears an empty stage is fine. From then on there must be exactly one,
    // even during a change of screen.
    _hasShownForm = _hasShownForm || !forms.empty();
    if (_hasShownForm && forms.size() != 1) throw Breach(std::to_string(forms.size()) + " forms are on the stage");

    const auto& model = proxy<FormsProxy>();
    // The names are compared only outside a change, when the form on the stage must be the one
    // last created.
    if (model.isChangingScreen) {
        // Whatever comes next is another level, or another try.
        _decided = _peaceful = 0;
    } else if (!forms.empty() && forms.front()->NAME != model.lastCreatedForm->NAME) {
        throw Breach(forms.front()->NAME + " is on the stage in place of " + model.lastCreatedForm->NAME);
    }
    if (lasted(_changingScreen, model.isChangingScreen && presence.hasFocus) > LONGEST_SCREEN_CHANGE)
        throw Breach("the next form never comes");
}

void Inspector::checkTiles() {
    const double cell = proxy<GameProxy>().cellSize;
    std::vector<Point> taken;
    for (const auto& tower : proxy<TowersProxy>().arrTowersOnField) {
        // Towers that are falling or carried may pass over others, so only resting ones claim a
        // tile.
        if (!isResting(*tower)) continue;
        // Rounding to whole cells lets two towers be compared exactly: with cells of 50, x = 149.8
        // and x = 150 are both column 3.
        const Point tile{std::round(tower->x / cell), std::round(tower->y / cell)};
        if (const Tile* ground = GameFieldManager::getInstance().getTileByCoords(tile * cell);
            !ground || ground->isLimit())
            throw Breach(describe(*tower) + " rests outside the building area");
        if (std::find(taken.begin(), taken.end(), tile) != taken.end())
            throw Breach(describe(*tower) + " rests on a tile with another tower");
        taken.push_back(tile);
    }
}

void Inspector::checkTowersComeToRest(Presence presence) {
    const auto towers = towersOnScreen();
    // Those above a tower that was snatched away wait for it to be put down.
    const bool isCarrying = presence.isTouching && std::any_of(towers.begin(), towers.end(), [](const ITower* tower) {
                                return tower->inHand || tower->parent() == Global::gameContainer().get();
                            });
    // The map is rebuilt from the towers still unsettled, so one that has landed loses its time
    // and starts from zero if it falls again. Emptying it before the return below also restarts
    // the clock for all towers once the carried one is put down.
    auto before = std::exchange(_unsettled, {});
    if (isCarrying) return;

    for (const ITower* tower : towers) {
        if (standsFirm(*tower)) continue;
        const auto key = engine::shared(tower);
        // A tower not in the old map starts at 0. With steps of 0.5 the tenth check reaches 5,
        // which is still allowed, and the eleventh throws.
        if ((_unsettled[key] = before[key] + _step) > LONGEST_FALL)
            throw Breach(describe(*tower) + " hangs in mid-air");
    }
}

// Something counts as held if a tower says so, if a tower hangs directly on the game container, or
// if a spell still has its icon. The short allowance leaves time for the release to be handled
// after the finger lifts.
void Inspector::checkHandIsEmptied(Presence presence) {
    const bool isHolding =
        proxy<TowersProxy>().arrTowersOnField.findIf([](const ITower& tower) { return tower.inHand; }) ||
        !childrenOfKind<ITower>(*Global::gameContainer()).empty() ||
        proxy<MagicProxy>().arrMagicsOnField().findIf([](const IMagic& spell) { return spell.iconMc != nullptr; });
    if (lasted(_heldByNobody, isHolding && !presence.isTouching) > LONGEST_RELEASE)
        throw Breach("a tower or a spell is still carried with no finger down");
}

void Inspector::checkLists() {
    const auto& towers = proxy<TowersProxy>().arrTowersOnField;
    const auto& units = proxy<UnitsProxy>().arrUnitsOnField();
    const auto& riders = proxy<SubUnitsProxy>().arrSubUnitsOnField();
    expectAlive(towers, "the towers");
    expectAlive(units, "the units");
    expectAlive(riders, "the riders");
    expectAlive(proxy<RoofTowerProxy>().arrRoofTowersOnField(), "the roofs");
    expectAlive(proxy<ShellsProxy>().arrSheelsOnField(), "the shells");
    expectAlive(proxy<ExplosionsProxy>().arrExplosionsOnField(), "the explosions");
    expectAlive(proxy<MagicProxy>().arrMagicsOnField(), "the spells");
    expectAlive(proxy<DecorsProxy>().arrDecorsOnField(), "the decors");
    expectAlive(proxy<DebrisProxy>().arrDebrisOnField(), "the debris");
    expectAlive(proxy<ShootEffectProxy>().arrShootEffectsOnField(), "the shot effects");
    expectAlive(proxy<AfterHitEffectProxy>().arrAfterHitEffectOnField(), "the hit effects");
    expectAlive(proxy<AfterMagicEffectProxy>().arrAfterMagicEffectOnField(), "the spell effects");

    // Tiles keep their own references to units and towers, which can outlast the removal from the
    // lists above.
    for (const auto& row : proxy<GameProxy>().arrTiles) {
        for (const auto& tile : row) {
            expectAlive(tile->uar, "the units of a tile");
            if (tile->t && tile->t->isDead) throw Breach("a dead " + describe(*tile->t) + " still holds its tile");
        }
    }
    // Components are judged by whether they are still on the stage, not by `isDead`.
    for (const auto& component : proxy<UIComponentProxy>().arrComponetsInStage)
        if (!component->stage()) throw Breach("a dead " + describe(*component) + " is still among the components");

    // These objects keep plain pointers to tiles, which must belong to the present grid and not to
    // that of an earlier level.
    for (const auto& tower : towers)
        expectOnGrid(tower->currTile, *tower);
    for (const auto& unit : units)
        expectOnGrid(unit->currentTile(), *unit);
    for (const auto& rider : riders)
        expectOnGrid(rider->currentTile(), *rider);
    // Only the first tile of a blast's search is compared, and a blast with none left is passed
    // over.
    for (const auto& blast : proxy<ExplosionsProxy>().arrExplosionsOnField())
        if (!blast->arrTilesToSearch.empty()) expectOnGrid(blast->arrTilesToSearch.front(), *blast);
}

void Inspector::checkPauses() const {
    const bool isTicking = proxy<GameProxy>().globalTimer.isRunning();
    // An engine that has not started counts as background only after a form has been shown, so
    // that loading is not mistaken for it.
    const bool isInBackground = _hasShownForm && !engine::Engine::getInstance().isStarted();
    if (isInBackground && (isTicking || SoundFX::getVolume() > 0 || Music::getVolume() > 0))
        throw Breach("the game goes on in the background");
    if (isTicking && Global::applicationState() == Constants::APP_STATE_GAMEPLAY && isBlocked())
        throw Breach("the battle goes on behind a pop-up");

    // This holds one way only: a pop-up without a dimmed screen is no breach.
    const bool isDimmed = !childrenOfKind<BlackScreen>(*Global::gameContainer()).empty();
    if (isDimmed && !isBlocked()) throw Breach("the screen is dimmed with no pop-up open");
}

void Inspector::checkLevelCanEnd() {
    const bool isRunning = engine::Engine::getInstance().isStarted() && proxy<GameProxy>().globalTimer.isRunning() &&
                           Global::applicationState() == Constants::APP_STATE_GAMEPLAY;
    if (lasted(_halted, !isRunning) > LONGEST_HALT) throw Breach("the level stands still with no pop-up open");

    // Lost when the base is gone, won when the waves are finished and no enemy is left. Either way
    // the verdict must follow within the limit.
    const bool isDecided =
        !TowersManager::getInstance().isBaseTowerExists() ||
        (WavesUnitsManager::getInstance().isWavesFinished && proxy<UnitsProxy>().unitsEnemyLen() == 0);
    if (lasted(_decided, isDecided) > LONGEST_VERDICT) throw Breach("the level is decided, but its pop-up never comes");

    const double health = healthOnField();
    // The exchange stores the new sum and yields that of the last check, so the two are compared
    // in one step. The timer comes first in the condition so that it is kept up to date even when
    // the step is too long for a fair judgement.
    if (lasted(_peaceful, std::exchange(_lastHealth, health) == health) > LONGEST_PEACE && _step <= LONGEST_FAIR_STEP)
        throw Breach("the level cannot end: nobody comes and nobody is hurt");
}

void Inspector::checkSaves() {
    // Takes the answer from the last check and stores the present one, because the pop-up that
    // confirmed a deletion may already have closed when the file is found missing.
    const bool mayBeDeleted =
        std::exchange(_wasAskedToDelete, !childrenOfKind<ComponentPopUp>(*Global::gameContainer()).empty());

    for (std::size_t i = 0; i < _slots.size(); ++i) {
        auto text = _storage.read(SLOT_FILES[i]);
        if (text == _slots[i].text) continue;

        const Earnings now = text ? earningsIn(*text) : Earnings();
        // The slot takes the new state before anything can throw, and `before` keeps the old one
        // for the comparison. `now` is copied, as it is still needed below.
        const Slot before = std::exchange(_slots[i], {std::move(text), now});
        // A vanished file is excused only after a pop-up. Otherwise its empty earnings make each
        // earlier one count as lost.
        if (mayBeDeleted && !_slots[i].text) continue;
        // New entries and higher amounts pass. A level that falls from 2 stars to 1, or is no
        // longer there, is a breach.
        for (const auto& [what, amount] : before.earnings)
            if (!now.contains(what) || now.at(what) < amount) throw Breach(SLOT_FILES[i] + (" has lost " + what));
    }
}

} // namespace monkey
