/*
 * Steps a shade clip through its frames while a spell recharges. createSectors() has to come
 * first; createTimer() only shows the shade, and the countdown runs once a caller sets inProgress.
 */
#include "game/view/components/TimerSectors.h"

namespace game {

void TimerSectors::create() {
    // createSectors() calls this itself, so a later call must not build a second container.
    if (!container) ViewElement::create();
}

void TimerSectors::createSectors(double time) {
    // The menu may set its dials up before it is on the stage.
    create();
    _sectorsMc = addClip("AssetMagicRecharge");
    // With 16 frames, 8 seconds would give 0.5 each.
    _frameTime = time / _sectorsMc->numFrames();
    centrePivot(*container);
    cleanTimer();
}

void TimerSectors::createTimer() {
    if (_sectorsMc) _sectorsMc->visible = true;
}

void TimerSectors::cleanTimer() {
    inProgress = false;
    _timeTick = _frameTime;
    if (!_sectorsMc) return;
    _sectorsMc->visible = false;
    _sectorsMc->setCurrentFrame(0);
}

void TimerSectors::onTick(double step) {
    if (!inProgress || !_sectorsMc) return;
    if (_sectorsMc->currentFrame() == _sectorsMc->numFrames() - 1) {
        cleanTimer();
        return;
    }
    _timeTick -= step;
    if (_timeTick > 0) return;
    _sectorsMc->setCurrentFrame(_sectorsMc->currentFrame() + 1);
    // A tick moves one frame at most, however long it was.
    _timeTick = _frameTime;
}

void TimerSectors::onDestroy() {
    cleanTimer();
    _sectorsMc.reset();
}

} // namespace game
