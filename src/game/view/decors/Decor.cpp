/*
 * Builds a piece of scenery around its centre at pStartPos, and on each tick takes one marked
 * needDestroy off the field if its clip is on the last frame, playing arrSoundsEnded.
 */
#include "game/view/decors/Decor.h"

#include "game/model/SceneryProxies.h"
#include "game/model/vo/ValueObjects.h"
#include "game/view/media/SoundFX.h"

namespace game {

Decor::Decor(SoundId sound) : _sound(sound) {
    needContent = true;
    playContent = false;
    armSound();
}

void Decor::setDecorVO(const DecorVO* record) {
    _decorVO = record;
    id = record->id;
    type = record->type;
    containerId = record->containerId;
}

void Decor::create() {
    IDecor::create();
    centrePivot(*this);
    setPosition(pStartPos);
}

void Decor::onTick(double step) {
    if (needDestroy && isAtLastFrame()) {
        proxy<DecorsProxy>().removeDecorFromField(*this);
        SoundFX::play(arrSoundsEnded);
    }
    IDecor::onTick(step);
}

} // namespace game
