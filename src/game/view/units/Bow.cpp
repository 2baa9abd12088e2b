#include "game/view/units/Bow.h"

#include "game/view/Motion.h"
#include "game/view/units/IUnit.h"

namespace game {

void Bow::follow(const IUnit& archer) {
    if (!archer.target) {
        _isDrawing = false;
        clip->setCurrentFrame(0);
        clip->rotation = 0;
        return;
    }
    if (archer.frameStep == archer.prepareAtackFrame) _isDrawing = true;
    if (_isDrawing) clip->setCurrentFrame((clip->currentFrame() + 1) % clip->numFrames());

    // An archer facing left is mirrored, and his bow with him.
    const double angle = angleOf(archer.target->position() - archer.position());
    clip->rotation = archer.scaleX > 0 ? angle : engine::PI - angle;
}

} // namespace game
