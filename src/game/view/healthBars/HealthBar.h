#pragma once

#include "game/view/healthBars/IHealthBar.h"

#include <string_view>

namespace game {

/// A frame with a fill that shrinks and changes colour as the health falls.
class HealthBar : public IHealthBar {
public:
    void create() override;
    void update(double value) override;

protected:
    HealthBar(std::string_view frameId, std::string_view barId, Point barPosition);

    /// The health has run out.
    virtual void afterEnd() { destroy(); }

private:
    std::string_view _barId;
    Point _barPosition;
};

class HealthBarTower : public HealthBar {
public:
    HealthBarTower() : HealthBar("HealthBarTower", "AssetBarTower", {5, 5}) {}
};

/// Hidden until its unit is hurt.
class HealthBarUnit : public HealthBar {
public:
    HealthBarUnit() : HealthBar("HealthBarUnit", "AssetBarUnit", {4, 5}) { visible = false; }
};

/// The base tower's bar on the game panel. Its fill shows through a window in the frame.
class HealthBarKing : public HealthBar {
public:
    HealthBarKing() : HealthBar("HealthBarKing", "AssetBarKing", {25, 13}) {}

    void create() override;

protected:
    void afterEnd() override { visible = false; }
};

} // namespace game
