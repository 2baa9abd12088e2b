#pragma once

#include "game/Engine.h"
#include "game/view/Motion.h"
#include "game/view/towers/ITower.h"
#include "game/view/units/IUnit.h"

#include <memory>
#include <optional>
#include <string_view>

// The measures and steps that the rules of combat have in common. A tower's position is its top left corner and a
// unit's is its middle; the reach of every attack was tuned against the points below as they are.

namespace game {
class IShell;
}

namespace game::combat {

/// The object as a `T`, or null when it is none.
template <class T>
T* as(const std::shared_ptr<IViewElement>& object) {
    return dynamic_cast<T*>(object.get());
}

template <class T>
bool is(const IViewElement& object) {
    return dynamic_cast<const T*>(&object) != nullptr;
}

inline double distance(Point a, Point b) {
    return lengthOf(a - b);
}

/// Half the object's size on from its position: the centre of a tower, the lower right corner of a unit.
inline Point referencePoint(const DisplayObject& object) {
    return object.position() + object.size() * 0.5;
}

/// The lower corner of a unit on the side that `heading` (1 or -1) names.
inline Point frontPoint(const DisplayObject& unit, double heading) {
    const Point size = unit.size();
    return {unit.x + heading * size.x / 2, unit.y + size.y / 2};
}

/// 1 for a unit that came in from the left, -1 for any other.
inline double sideSign(const IUnit& unit) {
    return unit.from == Constants::FROM_LEFT ? 1 : -1;
}

/// The way a unit goes when it has nothing to head for: -1 from the right, otherwise 1.
inline double marchSign(const IUnit& unit) {
    return unit.from == Constants::FROM_RIGHT ? -1 : 1;
}

/// 1 when the other object stands to the right, otherwise -1.
inline double signToward(const DisplayObject& from, const DisplayObject& to) {
    return to.x > from.x ? 1 : -1;
}

/// Allies and bosses are beyond the player's attacks.
inline bool isFairGame(const IUnit& unit) {
    return unit.team != Constants::TEAM_ALLY && !unit.isBoss;
}

/// Null while the tower has none.
inline Tile* tileOf(const ITower& tower) {
    return tower.arrTiles().empty() ? nullptr : tower.arrTiles().front();
}

/// Whether the middle of the tile by which a tower is attacked lies within `reach` pixels.
bool isTowerInReach(const ITower& tower, Point from, double reach);

template <class T>
struct Nearest {
    std::shared_ptr<T> object;
    double distance = 0;
};

/// The first of the objects with the smallest measure. Those that `measure` gives nothing for take no part.
template <class T, class Measure>
Nearest<T> getMinDist(const SafeList<T>& objects, Measure measure) {
    Nearest<T> nearest;
    for (const auto& object : objects) {
        const std::optional<double> measured = measure(*object);
        if (measured && (!nearest.object || *measured < nearest.distance)) nearest = {object, *measured};
    }
    return nearest;
}

/// The unit that answers for a shell: its shooter or, for a rider, the carrier. Null for a tower's shell.
IUnit* shootingUnit(const IShell& shell);

/// A walker that fights hand to hand can do nothing against a flyer.
bool isCantAtack(const IUnit& unit, const IUnit& agressor);

/// Whatever fights hand to hand is close enough for a flyer to answer.
bool isWithinFlyersAnswer(const IUnit& unit, const IUnit& agressor);

/// Nothing is shown for an empty id.
void showHitEffect(std::string_view effectId, Point at);

/// Takes a unit killed by a blast or a spell off the field, once towers and shells have let go of it.
void removeKilledUnit(IUnit& unit);

} // namespace game::combat
