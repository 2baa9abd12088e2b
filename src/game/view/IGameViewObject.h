#pragma once

#include "game/view/IGameDisplayObject.h"

namespace game {

/// A display object that builds and releases its own content.
class IGameViewObject : public IGameDisplayObject {
public:
    virtual void create() = 0;
    virtual void destroy() = 0;
};

} // namespace game
