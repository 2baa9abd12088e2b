#pragma once

#include "engine/Engine.h"
#include "engine/display/Button.h"
#include "engine/display/Image.h"

#include <memory>
#include <string_view>

namespace framework {

/// The first picture of one of the framework's symbols. Throws when there is none.
engine::TexturePtr symbolTexture(std::string_view symbol);

/// Moves the pivot to the object's middle, in whole units, and puts that on `centre`.
void centreOn(engine::DisplayObject& object, engine::Point centre);

/// A close button that stands `inset` inside the top right corner of the visible area.
std::shared_ptr<engine::Button> makeCloseButton(double inset);

/// A spinner that turns a little each time `clock` sends `frame`.
std::shared_ptr<engine::Image> makeSpinner(engine::Point centre, engine::EventDispatcher& clock,
                                           const engine::EventType<engine::FrameEvent>& frame);

} // namespace framework
