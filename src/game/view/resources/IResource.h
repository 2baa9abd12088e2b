#pragma once

#include "game/model/vo/ValueObjects.h"
#include "game/view/ViewElement.h"

namespace game {

/// A resource dropped on the field, to be flown to the panel and credited.
class IResource : public ViewElement {
public:
    ResourceVO resourceVo;
    int resCount = 0;
};

} // namespace game
