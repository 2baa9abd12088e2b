/*
 * Gathers the shared rules on who can attack whom, from how far, and what follows a hit or a kill.
 * The checks only read the objects passed in, while the effect and removal steps act through
 * notifications, managers and the units proxy.
 */
#include "game/controller/managers/Combat.h"

#include "game/Imports.h"
#include "game/controller/managers/ShellsManager.h"
#include "game/controller/managers/TowersManager.h"
#include "game/model/Repositories.h"
#include "game/model/UnitsProxy.h"
#include "game/model/data/NotificationsConsts.h"
#include "game/view/game/Tile.h"
#include "game/view/shells/IShell.h"
#include "game/view/subUnits/ISubUnit.h"

namespace game::combat {

bool isTowerInReach(const ITower& tower, Point from, double reach) {
    const auto& tiles = tower.arrTiles();
    if (tiles.empty()) return false;
    // A single tower is attacked by its first tile, a tower of another type by its last.
    const Tile* tile = tower.towerType == Constants::TYPE_SINGLE ? tiles.front() : tiles.back();
    return distance(from, tile->centre()) <= reach;
}

IUnit* shootingUnit(const IShell& shell) {
    // A rider without a carrier falls through to the plain unit cast, which is null when the
    // shooter is no unit.
    const auto* rider = as<ISubUnit>(shell.bornInElement);
    return rider && rider->parentUnit ? rider->parentUnit.get() : as<IUnit>(shell.bornInElement);
}

bool isCantAtack(const IUnit& unit, const IUnit& agressor) {
    return unit.type == Constants::TYPE_GROUND && agressor.type == Constants::TYPE_AIR &&
           unit.sheelId == Constants::ATACK_MELEE;
}

bool isWithinFlyersAnswer(const IUnit& unit, const IUnit& agressor) {
    return unit.type == Constants::TYPE_AIR && agressor.sheelId == Constants::ATACK_MELEE;
}

void showHitEffect(std::string_view effectId, Point at) {
    if (effectId.empty()) return;
    postNotification(CREATE_AFTER_HIT_EFFECT,
                     {.cl = Imports::find(Imports::AFTER_HIT_EFFECT, effectId),
                      .ahVo = AfterHitEffectsRepository::getInstance().getAfterHitEffectInfo(effectId),
                      .creationPoint = at});
}

void removeKilledUnit(IUnit& unit) {
    // The unit comes in by reference, so the caller has to hold a pointer that keeps it alive
    // through all three calls.
    TowersManager::getInstance().checkTowerTarget(unit);
    ShellsManager::getInstance().resetTarget(unit);
    proxy<UnitsProxy>().removeUnitFromStage(unit);
}

} // namespace game::combat
