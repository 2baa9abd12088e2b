#pragma once

#include "engine/display/DisplayObjectContainer.h"

namespace engine {

/// The plain container.
class Sprite : public DisplayObjectContainer {};

} // namespace engine
