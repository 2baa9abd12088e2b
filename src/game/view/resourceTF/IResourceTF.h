#pragma once

#include "engine/text/TextField.h"
#include "game/view/ViewElement.h"

#include <memory>

namespace game {

/// An amount of gold that floats up from a point and fades.
class IResourceTF : public ViewElement {
public:
    int count = 0;
    std::shared_ptr<engine::TextField> tf;
    /// The rise has begun.
    bool started = false;
};

} // namespace game
