#pragma once

#include "game/view/ViewElement.h"

namespace game {

struct DebrisVO;

/// A handful of pieces thrown up from where a unit or a tower died.
class IDebris : public ViewElement {
public:
    const DebrisVO* debrisVO() const { return _debrisVO; }
    virtual void setDebrisVO(const DebrisVO* record) = 0;

    /// The upward throw, in pixels a tick.
    double power = 0;
    /// Some piece is still flying.
    bool loaded = true;

protected:
    const DebrisVO* _debrisVO = nullptr;
};

} // namespace game
