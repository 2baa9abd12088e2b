#pragma once

#include "game/view/units/IUnit.h"

#include <memory>

namespace game {

/// A second attacker on the back of a unit. It is on no unit list and has no health: it goes when its carrier has gone.
class ISubUnit : public IUnit {
public:
    std::shared_ptr<IUnit> parentUnit;
};

} // namespace game
