/*
 * Takes a spell from dragged icon to cast animation: setMagicsVO() fills in the data, create()
 * adds the icon, createRadiusCircle() can put a ring behind it, and playAnimation() replaces both
 * with the content clip.
 */
#include "game/view/magic/Magic.h"

#include "game/model/vo/ValueObjects.h"

namespace game {

namespace {

constexpr int CARRIED_FRAME = 1;
constexpr double ANIMATION_OFFSET = 50;

} // namespace

Magic::Magic(std::string_view iconId, SoundId sound) : _iconId(iconId) {
    arrSoundsCreated = {sound};
}

void Magic::setMagicsVO(const MagicsVO* record) {
    // Kept as a pointer, so the record must not be null and must outlive the spell.
    _magicsVO = record;
    containerId = GameIDs::CONTAINER_EFFECTS;
    id = record->id;
    value = record->value;
    range = record->radius;
    recoveryTime = record->recoveryTime;
    delayToUse = record->delayToUse;
    targetType = record->targetType;
}

void Magic::create() {
    IMagic::create();
    iconMc = addClip(_iconId);
    iconMc->setCurrentFrame(CARRIED_FRAME);
}

void Magic::createRadiusCircle(double /*radius*/) {
    if (_circle || !iconMc) return;
    _circle = addClip("AssetCircleMagic");
    // With an icon 40 wide and a ring 200 wide, the ring goes to -80 and the container then moves
    // by 80.
    _circle->setPosition((iconMc->size() - _circle->size()) * 0.5);
    container->setChildIndex(_circle.get(), 0);
    // The ring's corner becomes the object's origin, so that a drag can centre it by its size.
    container->setPosition((container->size() - iconMc->size()) * 0.5);
}

void Magic::playAnimation() {
    if (!container) return;
    container->removeChildren(true);
    // Takes back the shift that was made for the ring.
    container->setPosition({});
    _circle.reset();
    iconMc.reset();

    needContent = true;
    setContent();
    centrePivot(*content);
    content->x = ANIMATION_OFFSET;
}

} // namespace game
