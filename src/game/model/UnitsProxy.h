#pragma once

#include "game/model/FieldObjectsProxy.h"

namespace game {

class ISubUnit;
class IUnit;

/// The enemies and allies on the field. It sets each down where it enters and counts them, bosses aside; a level is
/// won when no wave is left and the count of enemies is 0.
class UnitsProxy : public FieldObjectsProxy<IUnit> {
public:
    static constexpr std::string_view NAME = "UnitsProxy";

    UnitsProxy();

    void addUnitToField(IUnit& unit);
    /// Puts the unit back at the edge of its side.
    void changeUnitPosition(IUnit& unit) const;
    void removeUnitFromStage(IUnit& unit);
    /// Without death effects, sounds or gold.
    void removeAllUnits();
    /// Hands the current level's waves to whoever releases them.
    void checkAndSetWaves() const;

    const SafeList<IUnit>& arrUnitsOnField() const { return objects(); }
    template <class Less>
    void sortUnits(Less less) {
        objects().stableSort(less);
    }
    int unitsEnemyLen() const { return _unitsEnemyLen; }
    int unitOurLen() const { return _unitOurLen; }

    /// Seconds that a health bar stays after a hit.
    const double showHealthBarTime;

private:
    void count(const IUnit& unit, int change);

    int _unitsEnemyLen = 0;
    int _unitOurLen = 0;
};

/// The riders. They are not counted, and a tear-down leaves them to the rule that removes a rider without a carrier.
class SubUnitsProxy : public FieldObjectsProxy<ISubUnit> {
public:
    static constexpr std::string_view NAME = "SubUnitsProxy";

    void addSubUnitToField(ISubUnit& subUnit);
    void removeSubUnitFromStage(ISubUnit& subUnit);

    const SafeList<ISubUnit>& arrSubUnitsOnField() const { return objects(); }
};

} // namespace game
