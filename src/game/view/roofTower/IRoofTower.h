#pragma once

#include "game/view/ViewElement.h"

#include <memory>
#include <optional>

namespace game {

class ITower;

/// The roof on the top tower of a column.
class IRoofTower : public ViewElement {
public:
    const std::shared_ptr<ITower>& tower() const { return _tower; }
    /// Jumps onto the tower and takes the look of its kind.
    virtual void setTower(std::shared_ptr<ITower> value) = 0;

    /// Where the roof must stand; nothing without a tower.
    virtual std::optional<Point> pointPosition() const = 0;
    /// Clears the tower's link to this roof. The roof keeps its own.
    virtual void removeLinkOnRoofInTower() = 0;

protected:
    std::shared_ptr<ITower> _tower;
};

} // namespace game
