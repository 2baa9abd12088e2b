#pragma once

#include "game/view/ViewElement.h"

#include <memory>

namespace game {

class TimerSectors;
struct MagicsVO;

/// A spell: first the icon that the player drags out of the menu, then its animation on the field. It has a content
/// clip only once it is cast.
class IMagic : public ViewElement {
public:
    const MagicsVO* magicsVO() const { return _magicsVO; }
    virtual void setMagicsVO(const MagicsVO* record) = 0;

    /// Turns the icon into the spell's animation.
    virtual void playAnimation() = 0;
    /// Shows the reach ring around the icon. The ring is drawn to size, so `radius` does not scale it.
    virtual void createRadiusCircle(double radius) = 0;

    /// The spell may act on this tick.
    bool isCanUse = false;
    ElementType targetType{};
    /// Seconds of freezing, or fire damage.
    double value = 0;
    double recoveryTime = 0;
    /// Where the icon stood when the drag began.
    Point pStart;
    std::shared_ptr<engine::MovieClip> iconMc;
    /// The dial of the menu icon that the spell came from.
    std::shared_ptr<TimerSectors> sectorsTimer;
    /// Seconds until the spell may act.
    double delayToUse = 0;

protected:
    const MagicsVO* _magicsVO = nullptr;
};

} // namespace game
