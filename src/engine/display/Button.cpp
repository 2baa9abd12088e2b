/*
 * Shows a texture with an optional label and turns touches into TRIGGERED. Everything visible sits
 * in one inner container, so setDown can shrink it and swap the texture while the button's own
 * position and scale stay the caller's. Touches, disabling and leaving the stage all go through
 * setDown, which keeps _isDown and the look in step.
 */
#include "engine/display/Button.h"

#include "engine/display/Image.h"
#include "engine/text/TextField.h"

namespace engine {

Button::Button(TexturePtr upState, const std::string& text, TexturePtr downState)
    : _upState(std::move(upState)),
      _downState(std::move(downState)),
      _contents(addNew<Sprite>()),
      _face(_contents->addNew<Image>(_upState)) {
    useHandCursor = true;
    if (!text.empty()) label().setText(text);
    addEventListener(TOUCH, this, &Button::onTouch);
    addEventListener(REMOVED_FROM_STAGE, this, [this] { setDown(false); });
}

void Button::setUpState(TexturePtr texture) {
    _upState = std::move(texture);
    setDown(_isDown);
}

void Button::setDownState(TexturePtr texture) {
    _downState = std::move(texture);
    setDown(_isDown);
}

void Button::setEnabled(bool enabled) {
    _enabled = useHandCursor = enabled;
    _contents->alpha = enabled ? 1 : alphaWhenDisabled;
    // Without this, a press under way would still count if the button were enabled again before
    // the release.
    if (!enabled) setDown(false);
}

TextField& Button::label() {
    if (!_label) {
        _label = _contents->addNew<TextField>(_face->width(), _face->height());
        _label->touchable = false;
        _label->setAutoScale(true);
    }
    return *_label;
}

void Button::onTouch(const TouchEvent& event) {
    // How far a finger may slide off before the press is called off.
    constexpr double SLACK = 50;
    if (!_enabled) return;
    const Touch& touch = *event.touch;
    if (touch.phase == TouchPhase::began) return setDown(true);
    if (!_isDown) return;

    if (touch.isCancelled || !getBounds(nullptr).inflated(SLACK).contains(touch.global)) {
        setDown(false);
    } else if (touch.phase == TouchPhase::ended) {
        // Raised first, so that TRIGGERED listeners find the button up.
        setDown(false);
        dispatchEvent(TRIGGERED);
    }
}

void Button::setDown(bool down) {
    _isDown = down;
    _face->setTexture(down && _downState ? _downState : _upState);
    const double scale = down ? scaleWhenDown : 1;
    _contents->setScale(scale);
    // Centres the shrunken contents: at scale 0.9 a face 100 wide moves 5 to the right, leaving 5
    // free on each side.
    _contents->setPosition(_face->size() * ((1 - scale) / 2));
}

} // namespace engine
