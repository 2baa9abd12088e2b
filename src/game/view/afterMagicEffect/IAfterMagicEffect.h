#pragma once

#include "game/view/ViewElement.h"

#include <memory>

namespace game {

class IUnit;
struct AfterMagicEffectVO;

/// What a spell leaves on its victim: flames, ice or a glow.
class IAfterMagicEffect : public ViewElement {
public:
    const AfterMagicEffectVO* afterMagicEffectVO() const { return _afterMagicEffectVO; }
    virtual void setAfterMagicEffectVO(const AfterMagicEffectVO* record) = 0;

    /// Seconds that the ice lasts.
    double value = 0;
    /// The unit under the ice.
    std::shared_ptr<IUnit> unitTarget;

protected:
    const AfterMagicEffectVO* _afterMagicEffectVO = nullptr;
};

} // namespace game
