#pragma once

#include "engine/display/DisplayObject.h"

#include <span>

namespace engine {

enum class TouchPhase { began, moved, stationary, ended };

/// One finger, or the mouse while its button is down. It keeps the target that it began on.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::began;
    /// On the stage.
    Point global;
    std::shared_ptr<DisplayObject> target;
    /// It ended without the player letting go: what it holds is dropped, but nothing is pressed.
    bool isCancelled = false;

    Point getLocation(const DisplayObject& space) const { return space.globalToLocal(global); }
};

/// One touch began, moved or ended.
struct TouchEvent : Event {
    /// Every touch that is down; all but `touch` are stationary.
    std::span<const Touch> touches;
    const Touch* touch = nullptr;

    /// The touch, unless several fingers are down.
    const Touch* singleTouch() const { return touches.size() == 1 ? touch : nullptr; }
};

inline constexpr EventType<TouchEvent> TOUCH{"touch", true};

} // namespace engine
