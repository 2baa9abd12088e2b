#pragma once

#include "game/view/roofTower/IRoofTower.h"

namespace game {

/// Sits on a tower, follows it on every tick, and shows the roof of its kind.
class RoofTower : public IRoofTower {
public:
    RoofTower();

    void create() override;
    void onTick(double step) override;

    void setTower(std::shared_ptr<ITower> value) override;
    std::optional<Point> pointPosition() const override;
    void removeLinkOnRoofInTower() override;

private:
    void follow();
};

} // namespace game
