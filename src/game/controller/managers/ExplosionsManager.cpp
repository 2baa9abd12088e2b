/*
 * Spends each explosion's damage on the first pass that finds it in its harmful frames.
 * checkHitAnObject picks the explosions, and strike decides by the owner's group whether units or
 * towers are hit. Units come from the lists that GameFieldManager keeps on the tiles, towers from
 * the tiles themselves or from a forced target. Whatever runs out of health is dropped as a target
 * first and then taken off the field.
 */
#include "game/controller/managers/ExplosionsManager.h"

#include "engine/display/MovieClip.h"
#include "game/controller/managers/Combat.h"
#include "game/controller/managers/GameFieldManager.h"
#include "game/controller/managers/ShellsManager.h"
#include "game/controller/managers/UnitsManager.h"
#include "game/model/CombatProxies.h"
#include "game/model/TowersProxy.h"
#include "game/view/explosions/IExplosion.h"
#include "game/view/game/Tile.h"

#include <utility>

namespace game {

namespace {

/// The last frames of a blast are only smoke.
constexpr int HARMLESS_FRAMES = 5;

/// Visits the explosion's tiles, starting on the side that it came from.
template <class Visit>
void forSearchTiles(const IExplosion& explosion, Visit visit) {
    const auto& tiles = explosion.arrTilesToSearch;
    // With three tiles the order is 0, 1, 2 when biElementOnLeft is set and 2, 1, 0 otherwise.
    for (std::size_t i = 0; i < tiles.size(); ++i)
        visit(*tiles[explosion.biElementOnLeft ? i : tiles.size() - 1 - i]);
}

void strikeUnits(const Tile& tile, double damage) {
    // The list is a copy, so taking a killed unit off the tile does not disturb this loop, and the
    // unit stays alive until the loop is done.
    for (const auto& unit : GameFieldManager::getUnitsOnTile(&tile)) {
        if (!combat::isFairGame(*unit)) continue;
        unit->setHp(unit->hp() - damage);
        if (unit->hp() <= 0) combat::removeKilledUnit(*unit);
    }
}

} // namespace

ExplosionsManager::ExplosionsManager()
    : _towersProxy(proxy<TowersProxy>()), _explosionsProxy(proxy<ExplosionsProxy>()) {}

void ExplosionsManager::checkHitAnObject() {
    for (const auto& explosion : _explosionsProxy.arrExplosionsOnField()) {
        const auto& clip = explosion->content;
        // An explosion without a clip strikes at once; with a clip of 20 frames, frames up to 14
        // can strike.
        if (!clip || clip->currentFrame() < clip->numFrames() - HARMLESS_FRAMES) strike(*explosion);
    }
}

void ExplosionsManager::strike(IExplosion& explosion) {
    // Taking both out of the explosion leaves zero damage for later ticks, which then stop at the
    // check below, and lets go of the target.
    const double damage = std::exchange(explosion.damage, 0);
    const auto forceTarget = std::exchange(explosion.forceTarget, nullptr);
    if (damage == 0) return;

    if (explosion.shellGroup == Constants::GROUP_PLAYER) {
        forSearchTiles(explosion, [&](const Tile& tile) { strikeUnits(tile, damage); });
    } else if (explosion.shellGroup != Constants::GROUP_ENEMY) {
        return;
    } else if (forceTarget) {
        // A forced target that is no tower takes nothing, and the tiles are not searched in its
        // place.
        if (auto* tower = combat::as<ITower>(forceTarget)) strikeTower(*tower, damage);
    } else {
        forSearchTiles(explosion, [&](const Tile& tile) {
            // The copied pointer keeps the tower alive while it is struck and possibly removed.
            if (const auto tower = tile.t; tower && !tower->isAirPlatform) strikeTower(*tower, damage);
        });
    }
}

void ExplosionsManager::strikeTower(ITower& tower, double damage) {
    // Two bombs can go off at one tower in the same tick, and the first may be enough.
    if (tower.isDead) return;

    tower.setHp(tower.hp() - damage);
    if (tower.hp() > 0) return;
    UnitsManager::getInstance().checkUnitTarget(tower);
    ShellsManager::getInstance().resetTarget(tower);
    _towersProxy.removeTower(tower);
}

} // namespace game
