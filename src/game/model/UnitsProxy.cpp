/*
 * Places units at their entry points, keeps the list and the two head counts in step, and takes
 * units off again. addUnitToField and removeUnitFromStage are counterparts: each pairs a change of
 * the list with a change of the count. Riders are requested by notification and kept by a proxy of
 * their own, which does no counting.
 */
#include "game/model/UnitsProxy.h"

#include "game/Imports.h"
#include "game/controller/managers/GameFieldManager.h"
#include "game/model/Repositories.h"
#include "game/model/data/DataFile.h"
#include "game/model/data/Global.h"
#include "game/model/data/NotificationsConsts.h"
#include "game/view/media/SoundFX.h"
#include "game/view/subUnits/ISubUnit.h"

namespace game {
namespace {

constexpr double FLIGHT_TOP = 100;
constexpr double FLIGHT_SPREAD = 300;
// How far beyond its own width a unit stands outside the screen.
constexpr double RIGHT_ENTRY_GAP = 100;
constexpr double LEFT_RETURN_GAP = 50;

double readShowHealthBarTime() {
    const DataFile settings = XMLassets::getGameUnitsSettingsXML();
    return settings.root().attribute("showHealthBarTime").real();
}

// A ground unit's y is its middle: floor 500 and height 80 give 460. A flyer gets a random height,
// 250 for a random value of 0.5. Other types keep their y.
void setEntryHeight(IUnit& unit) {
    if (unit.type == Constants::TYPE_GROUND) unit.y = Global::getFloorY() - unit.height() / 2;
    if (unit.type == Constants::TYPE_AIR) unit.y = FLIGHT_TOP + engine::random() * FLIGHT_SPREAD;
}

// The gap applies to the left side only. Width 60 and gap 50 give x -110; on the right, an end of
// 800 gives 960. A unit that holds its position is not moved.
void setOutsideItsEdge(IUnit& unit, double leftGap) {
    if (unit.from == Constants::FROM_LEFT) unit.x = -(unit.width() + leftGap);
    if (unit.from == Constants::FROM_RIGHT) unit.x = Global::getEndX() + unit.width() + RIGHT_ENTRY_GAP;
}

void requestRider(IUnit& carrier) {
    const std::string& id = carrier.subUnitId;
    postNotification(CREATE_SUB_UNIT, {.cl = Imports::find(Imports::SUB_UNITS, id),
                                       .id = id,
                                       .unitVo = SubUnitsRepository::getInstance().getSubUnitInfoById(id),
                                       .biElement = shared(&carrier)});
}

} // namespace

UnitsProxy::UnitsProxy() : showHealthBarTime(readShowHealthBarTime()) {}

void UnitsProxy::addUnitToField(IUnit& unit) {
    // First, because a unit has no size until it is on the stage.
    pGameProxy.addObjectToContainer(unit);
    if (!unit.subUnitId.empty()) requestRider(unit);

    setEntryHeight(unit);
    setOutsideItsEdge(unit, 0);
    // Comes after the edge placement because it replaces the height set there with the position of
    // the element that bore the unit.
    if (unit.from == Constants::HOLD_POSITION && unit.bornInElement) unit.setPosition(unit.bornInElement->position());

    count(unit, 1);
    list(unit);
}

void UnitsProxy::changeUnitPosition(IUnit& unit) const {
    setEntryHeight(unit);
    if (unit.type == Constants::TYPE_GROUND) unit.updateParams();
    setOutsideItsEdge(unit, LEFT_RETURN_GAP);
}

void UnitsProxy::removeUnitFromStage(IUnit& unit) {
    // Null for a unit that is not listed, so a repeated call cannot lower the count twice. The
    // pointer also keeps the unit alive through the steps below.
    const auto held = unlist(unit);
    if (!held) return;
    count(unit, -1);
    GameFieldManager::cleanTileByRemovedUnit(unit);
    unit.destroy();
    SoundFX::play(unit.arrSoundsDie);
}

void UnitsProxy::removeAllUnits() {
    for (const auto& unit : objects()) {
        // Set before the removal, so that whatever runs during it already sees the flag.
        unit->isOutOfStage = true;
        removeUnitFromStage(*unit);
    }
}

void UnitsProxy::checkAndSetWaves() const {
    const auto waves = pGameProxy.arrUnitsWaves();
    // The first wave's delay goes along with the whole list; the check for emptiness guards
    // front().
    if (!waves.empty()) postNotification(ADD_WAVE_UNITS_TO_STAGE, {.arr = waves, .delay = waves.front().delay});
}

void UnitsProxy::count(const IUnit& unit, int change) {
    // Skipped on entry and on removal alike, which keeps the counts balanced. Any team but the
    // enemy's counts as ours.
    if (unit.isBoss) return;
    (unit.team == Constants::TEAM_ENEMY ? _unitsEnemyLen : _unitOurLen) += change;
}

void SubUnitsProxy::addSubUnitToField(ISubUnit& subUnit) {
    placeOnLayer(subUnit);
}

void SubUnitsProxy::removeSubUnitFromStage(ISubUnit& subUnit) {
    remove(subUnit);
}

} // namespace game
