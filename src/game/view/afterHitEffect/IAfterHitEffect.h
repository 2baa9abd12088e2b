#pragma once

#include "game/view/ViewElement.h"

namespace game {

struct AfterHitEffectVO;

/// The splash where a shell or a blow lands.
class IAfterHitEffect : public ViewElement {
public:
    const AfterHitEffectVO* afterHitEffectVO() const { return _afterHitEffectVO; }
    virtual void setAfterHitEffectVO(const AfterHitEffectVO* record) = 0;

protected:
    const AfterHitEffectVO* _afterHitEffectVO = nullptr;
};

} // namespace game
