/*
 * Lifts the engine's display, geometry, bus and tween names into namespace game, so that a header
 * which includes this one can use them unqualified.
 */
#pragma once

// The engine's everyday names, for use without a prefix throughout the game.

#include "engine/bus/Facade.h"
#include "engine/core/Geometry.h"
#include "engine/core/Numbers.h"
#include "engine/core/SafeList.h"
#include "engine/tween/Tweener.h"

namespace engine {
// Declared only, which is enough for pointers and references. Code that derives from one or calls
// its members must include that class's own header.
class Button;
class DisplayObject;
class DisplayObjectContainer;
class Image;
class MovieClip;
class Quad;
class Sprite;
class TextField;
} // namespace engine

namespace game {

using engine::Button;
using engine::DisplayObject;
using engine::DisplayObjectContainer;
using engine::Image;
using engine::MovieClip;
using engine::Quad;
using engine::Sprite;
using engine::TextField;

using engine::Point;
using engine::Rect;
using engine::SafeList;
using engine::shared;
using engine::Singleton;
using engine::toInt;

using engine::findProxy;
using engine::Interests;
using engine::Notification;
using engine::postNotification;
using engine::proxy;

using engine::Prop;
using engine::Transition;
using engine::Tweener;

} // namespace game
