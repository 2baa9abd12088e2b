#include "engine/display/TouchProcessor.h"

#include "engine/display/Stage.h"

#include <algorithm>

namespace engine {

void TouchProcessor::deliver(Stage& stage) {
    for (const Input& input : std::exchange(_queue, {}))
        deliver(stage, input);
}

void TouchProcessor::deliver(Stage& stage, const Input& input) {
    auto touch = std::find_if(_touches.begin(), _touches.end(), [&](const Touch& down) { return down.id == input.id; });
    if (input.phase == TouchPhase::began) {
        // A pointer whose release was never reported still has to let go of what it held.
        if (touch != _touches.end()) deliver(stage, {input.id, TouchPhase::ended, touch->global, true});
        DisplayObject* target = stage.hitTest(input.position);
        if (!target) return;
        touch = _touches.insert(_touches.end(), {.id = input.id, .target = shared(target)});
    }
    if (touch == _touches.end()) return;

    touch->phase = input.phase;
    touch->global = input.position;
    touch->isCancelled = input.isCancelled;
    // When its target has left the stage a touch presses nothing, but a drag must still hear how it goes on and ends.
    DisplayObject& receiver = stage.contains(touch->target.get()) ? *touch->target : stage;
    receiver.dispatchEvent(TOUCH, {{}, _touches, &*touch});

    if (input.phase == TouchPhase::ended)
        _touches.erase(touch);
    else
        touch->phase = TouchPhase::stationary;
}

bool TouchProcessor::wantsHandCursor(Stage& stage) const {
    if (!_mouse) return false;
    for (const DisplayObject* object = stage.hitTest(*_mouse); object; object = object->parent())
        if (object->useHandCursor) return true;
    return false;
}

} // namespace engine
