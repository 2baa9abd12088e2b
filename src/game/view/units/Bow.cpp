/*
 * Turns an archer's bow clip towards the target and steps its frames by hand once the body has
 * reached the attack loop. hold() must come before follow(), which needs the clip.
 */
#include "game/view/units/Bow.h"

#include "game/view/Motion.h"
#include "game/view/units/IUnit.h"

namespace game {

void Bow::hold(std::shared_ptr<MovieClip> bowMC, Point pivot) {
    _bowMC = std::move(bowMC);
    _bowMC->pivotX = pivot.x;
    _bowMC->pivotY = _bowMC->height() / 2 + pivot.y;
}

void Bow::follow(const IUnit& archer) {
    if (!archer.target) {
        _bowIsPlaying = false;
        _bowMC->setCurrentFrame(0);
        _bowMC->rotation = 0;
        return;
    }
    if (archer.frameStep == archer.prepareAtackFrame) _bowIsPlaying = true;
    if (_bowIsPlaying) _bowMC->setCurrentFrame((_bowMC->currentFrame() + 1) % _bowMC->numFrames());

    // An archer facing left is mirrored, and his bow with him.
    const double angle = angleOf(archer.target->position() - archer.position());
    // A target straight to the left has an angle of PI, which becomes 0 on the mirrored bow.
    _bowMC->rotation = archer.scaleX > 0 ? angle : engine::PI - angle;
}

} // namespace game
