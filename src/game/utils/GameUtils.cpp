/*
 * Reorders siblings and tests bounds for overlap; an object without a parent is left alone.
 */
#include "game/utils/GameUtils.h"

namespace game {

void GameUtils::bringToFront(const engine::DisplayObject& object) {
    if (auto* parent = object.parent()) parent->setChildIndex(&object, parent->numChildren() - 1);
}

void GameUtils::bringToBack(const engine::DisplayObject& object) {
    if (auto* parent = object.parent()) parent->setChildIndex(&object, 1);
}

bool GameUtils::hitTestObjects(const engine::DisplayObject& a, const engine::DisplayObject& b, double widthOffset,
                               double heightOffset) {
    // Works on a copy. With `a` spanning 0 to 10 and an offset of 1, a `b` starting at 9.5 is
    // missed.
    engine::Rect reduced = a.bounds();
    reduced.width -= widthOffset;
    reduced.height -= heightOffset;
    return reduced.intersects(b.bounds());
}

} // namespace game
