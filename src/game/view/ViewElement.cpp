/*
 * Carries a field object from its first arrival on the stage, through its ticks, to its release. A
 * clip is driven either by onTick(), one frame a tick, or by the shared juggler, which runs it in
 * time.
 */
#include "game/view/ViewElement.h"

#include "game/controller/managers/ScreensManager.h"
#include "game/model/data/Global.h"
#include "game/model/data/NotificationsConsts.h"

#include <utility>

namespace game {

ViewElement::ViewElement() {
    // Building waits for the stage because a virtual create() called from here would not reach the
    // subclass.
    addEventListener(engine::ADDED_TO_STAGE, this, &ViewElement::onAddedToStage);
}

void ViewElement::onAddedToStage() {
    removeEventListener(engine::ADDED_TO_STAGE, this, &ViewElement::onAddedToStage);
    create();
}

void ViewElement::create() {
    container = addNew<Sprite>();
    setContent();
}

void ViewElement::setContent() {
    // `id` must be set by now, as it names the clip.
    if (needContent && container) content = addClip(id);
}

void ViewElement::onTick(double /*step*/) {
    if (content && playContent) stepFrame();
}

void ViewElement::stepFrame() {
    // With 5 frames the ticks show 1, 2, 3, 4, 0, 1; frame 0 is skipped at first because
    // `frameStep` starts there.
    frameStep = frameStep < lastFrame() ? frameStep + 1 : 0;
    content->setCurrentFrame(frameStep);
}

void ViewElement::destroy() {
    if (std::exchange(_isReleased, true)) return;
    // The parent may be the last owner.
    const auto self = shared(this);

    // Must come before the container and content are let go, since the hook may still use them.
    onDestroy();
    removeFromParent();
    dispose();
    // Null when the object is destroyed before it was ever built.
    if (container) container->removeChildren();
    removeChildren();
    container.reset();
    content.reset();
    arrTilesToSearch.clear();
    isDead = true;
    // The link is emptied before the notice goes out, and an emitter that is already gone posts
    // nothing.
    if (const auto trail = std::exchange(gameParticle, {}).lock()) postNotification(REMOVE_PARTICLE_FROM_FIELD, trail);
}

void ViewElement::addToAnimationClock() {
    if (!content) return;
    content->pause();
    engine::juggler().add(*content);
}

void ViewElement::removeFromAnimationClock() {
    if (content) engine::juggler().remove(*content);
}

std::shared_ptr<MovieClip> ViewElement::makeClip(std::string_view clipName) {
    auto clip = ScreensManager::getInstance().getGameElementMCByName(clipName);
    clip->fps = Global::frameRate;
    clip->stop();
    return clip;
}

std::shared_ptr<MovieClip> ViewElement::addClip(std::string_view clipName, Point at) {
    auto clip = makeClip(clipName);
    clip->setPosition(at);
    container->addChild(clip);
    return clip;
}

void ViewElement::playOnClock(MovieClip& clip) {
    engine::juggler().add(clip);
    clip.play();
}

void ViewElement::centrePivot(DisplayObject& object) {
    const Point box = object.size();
    object.pivotX = box.x / 2;
    object.pivotY = box.y / 2;
}

} // namespace game
