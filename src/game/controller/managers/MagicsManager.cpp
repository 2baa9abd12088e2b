/*
 * Runs the spells lying on the field, one pass a tick: a spell on its last frame is taken off, and
 * another sounds once and, while it is still ready, searches the tiles around it. Fire and freeze
 * go to the units on those tiles, repair to the towers. Each hit asks for an after-effect by
 * notification and clears isCanUse, the flag that keeps the spell from acting again on later
 * ticks.
 */
#include "game/controller/managers/MagicsManager.h"

#include "engine/display/MovieClip.h"
#include "game/Imports.h"
#include "game/controller/managers/Combat.h"
#include "game/controller/managers/GameFieldManager.h"
#include "game/model/GameProxy.h"
#include "game/model/Repositories.h"
#include "game/model/SceneryProxies.h"
#include "game/model/data/NotificationsConsts.h"
#include "game/view/game/Tile.h"
#include "game/view/magic/Magic.h"
#include "game/view/media/SoundFX.h"

#include <utility>

namespace game {

namespace {

/// A spell's area is centred this far below its position.
constexpr double AREA_DROP = 20;
constexpr double BURN_SECONDS = 1;
constexpr double FLAMES_DROP = 15;
/// The ice starts to melt this many seconds before its victim thaws.
constexpr double MELT_SECONDS = 0.5;

void addAfterMagicEffect(std::string_view id, Point at, double value = 0, IUnit* unit = nullptr) {
    postNotification(CREATE_AFTER_MAGIC_EFFECT,
                     {.cl = Imports::find(Imports::AFTER_MAGIC_EFFECT, id),
                      .amVo = AfterMagicEffectsRepository::getInstance().getAfterMagicEffectInfo(id),
                      .creationPoint = at,
                      .unit = shared(unit),
                      .value = value});
}

// TYPE_ALL passes for units and for towers, so one spell can go through both branches of apply.
bool isAimedAt(const IMagic& magic, ElementType kind) {
    return magic.targetType == kind || magic.targetType == Constants::TYPE_ALL;
}

} // namespace

MagicsManager::MagicsManager() : _magicProxy(proxy<MagicProxy>()), _gameProxy(proxy<GameProxy>()) {}

void MagicsManager::checkMagics() {
    for (const auto& magic : _magicProxy.arrMagicsOnField()) {
        // Still an icon in the player's hand.
        if (!magic->content) continue;

        // Frames count from 0, so a clip of 20 frames ends at frameStep 19. The spell leaves
        // before the code below, so it strikes nothing on that frame.
        if (magic->frameStep == magic->content->numFrames() - 1) {
            magic->isCanUse = false;
            _magicProxy.removeMagicFromField(*magic);
            continue;
        }
        if (!std::exchange(magic->isSoundPlayed, true)) SoundFX::play(magic->arrSoundsCreated);
        if (magic->isCanUse) apply(*magic);
    }
}

// A spell that finds nothing to act on stays ready, and takes the first victim to come along.
void MagicsManager::apply(IMagic& magic) {
    // Half a cell serves twice: it moves the centre sideways and widens the reach. With cells of
    // 50 pixels and a range of 2, the reach is 2 * 50 + 25 = 125 pixels.
    const double halfCell = _gameProxy.cellSize / 2.0;
    const Point centre = magic.position() + Point{halfCell, AREA_DROP};
    magic.arrTilesToSearch = GameFieldManager::getInstance().getTilesInRangeByCoors(centre, magic.range, halfCell);

    // isCanUse is not looked at inside the loop, so a spell that has hit on one tile still serves
    // the rest of its area in the same tick.
    for (const Tile* tile : magic.arrTilesToSearch) {
        if (isAimedAt(magic, Constants::UNIT)) strikeUnits(magic, *tile);
        if (isAimedAt(magic, Constants::TOWER) && tile->t && combat::is<MagicRepair>(magic)) repair(magic, *tile->t);
    }
}

void MagicsManager::strikeUnits(IMagic& magic, const Tile& tile) {
    for (const auto& unit : GameFieldManager::getUnitsOnTile(&tile)) {
        if (!combat::isFairGame(*unit)) continue;
        if (combat::is<MagicFire>(magic)) burn(magic, *unit);
        if (combat::is<MagicFreeze>(magic)) freeze(magic, *unit);
    }
}

void MagicsManager::burn(IMagic& magic, IUnit& unit) {
    unit.setFire(magic.value, BURN_SECONDS);
    addAfterMagicEffect(GameIDs::AFTER_MAGIC_EFFECT_FIRE, {unit.x, unit.y + FLAMES_DROP});
    // Health is read after setFire, so a unit that has none left by then is removed here, and only
    // such a kill earns the medal.
    if (unit.hp() <= 0) {
        combat::removeKilledUnit(unit);
        _firestorm.award();
    }
    magic.isCanUse = false;
}

void MagicsManager::freeze(IMagic& magic, IUnit& unit) {
    unit.freeze(magic.value);
    // The effect gets the shorter time and the unit itself: a freeze of 3 seconds gives it 2.5.
    addAfterMagicEffect(GameIDs::AFTER_MAGIC_EFFECT_FREEZE, unit.pMagicEffectPosition, magic.value - MELT_SECONDS,
                        &unit);
    magic.isCanUse = false;
    _iceTrap.award();
}

// Fills the health up to the maximum whatever was lost, so a tower at full health uses up the
// spell too.
void MagicsManager::repair(IMagic& magic, ITower& tower) {
    tower.setHp(tower.maxHealth);
    addAfterMagicEffect(GameIDs::AFTER_MAGIC_EFFECT_REPAIR, combat::referencePoint(tower));
    magic.isCanUse = false;
    _repairShop.award();
}

} // namespace game
