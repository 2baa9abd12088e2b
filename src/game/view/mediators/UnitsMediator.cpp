/*
 * Sets up units as they are announced and drives them on the gameplay tick. Notifications switch
 * the waves on and off through one flag, while the unit lists themselves live in UnitsProxy. Each
 * tick works the waves first, then files units into tiles, and only then lets them look for towers
 * and move.
 */
#include "game/view/mediators/UnitsMediator.h"

#include "game/controller/managers/GameFieldManager.h"
#include "game/controller/managers/UnitsManager.h"
#include "game/controller/managers/WavesUnitsManager.h"
#include "game/model/GameProxy.h"
#include "game/model/UnitsProxy.h"
#include "game/view/healthBars/HealthBar.h"
#include "game/view/mediators/ObjectMediators.h"

namespace game {

void UnitsMediator::interests(Interests& on) {
    using Unit = std::shared_ptr<IUnit>;
    on(ADD_UNIT_TO_STAGE, addUnit);
    on(CREATE_UNITS_WAVES, &UnitsMediator::startWaves);
    // The newest list decides: an empty one switches the waves off.
    on(ADD_WAVE_UNITS_TO_STAGE, [this](const AddWaveUnits& body) { _hasWaves = !body.arr.empty(); });
    on(START_LEVEL, &UnitsMediator::stopWaves);
    on(RESET_GAME, &UnitsMediator::stopWaves);
    on(REMOVE_UNIT_FROM_STAGE, [](const Unit& unit) { proxy<UnitsProxy>().removeUnitFromStage(*unit); });
    on(CHANGE_UNIT_POSITION, [](const Unit& unit) { proxy<UnitsProxy>().changeUnitPosition(*unit); });
    listenToTick(on);
}

bool UnitsMediator::isUnitsLimit() {
    return proxy<UnitsProxy>().unitsEnemyLen() >= proxy<GameProxy>().unitsLimit;
}

void UnitsMediator::addUnit(const AddUnit& body) {
    auto& units = proxy<UnitsProxy>();
    IUnit& unit = *body.t;
    const UnitData& data = body.d;
    unit.setUnitVO(data.unitVo);
    unit.bornInElement = data.bielement;
    if (!data.id.empty()) unit.id = data.id;
    // A unit that names no side comes from the left.
    unit.from = data.from == Side::NONE ? Constants::FROM_LEFT : data.from;
    unit.showHealthBarTime = units.showHealthBarTime;

    // Without a game screen the unit joins neither the field nor the bus, though its health bar is
    // still requested.
    if (formGame()) {
        units.addUnitToField(unit);
        registerMediator<UnitMediator>(body.t);
    }
    postNotification(CREATE_HEALTH_BAR, {.cl = viewClass<HealthBarUnit>(), .bielement = body.t});
}

void UnitsMediator::startWaves() {
    _hasWaves = !proxy<GameProxy>().arrUnitsWaves().empty();
    WavesUnitsManager::getInstance().init();
}

void UnitsMediator::tickTimer(double step) {
    // Bosses are not counted: alone on the field, they go by their own rules.
    const auto& units = proxy<UnitsProxy>();
    // Taken before the waves run, so units released onto an empty field begin to search and move
    // on the next tick.
    const bool hasUnits = units.unitsEnemyLen() != 0 || units.unitOurLen() != 0;

    if (_hasWaves) WavesUnitsManager::getInstance().wavesWorking(step);
    GameFieldManager::getInstance().updateUnitsInTiles();
    if (hasUnits) {
        UnitsManager::getInstance().checkNearestTowerInTile();
        UnitsManager::getInstance().moveToTarget();
    }
}

} // namespace game
