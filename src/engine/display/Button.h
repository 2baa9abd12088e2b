#pragma once

#include "engine/display/Sprite.h"
#include "engine/display/Touch.h"
#include "engine/render/Texture.h"

#include <string>

namespace engine {

class Image;
class TextField;

inline constexpr EventType<> TRIGGERED{"triggered", true};

/// A picture, with a label if wanted, that sends TRIGGERED when a touch is released on it.
class Button : public DisplayObjectContainer {
public:
    /// Without a down state the button shows its up state throughout.
    explicit Button(TexturePtr upState, const std::string& text = {}, TexturePtr downState = nullptr);

    double scaleWhenDown = 0.9;
    double alphaWhenDisabled = 0.5;

    const TexturePtr& upState() const { return _upState; }
    const TexturePtr& downState() const { return _downState; }
    void setUpState(TexturePtr texture);
    void setDownState(TexturePtr texture);

    bool enabled() const { return _enabled; }
    void setEnabled(bool enabled);

    /// The text over the picture, made on first use; set its text and font here.
    TextField& label();

private:
    void onTouch(const TouchEvent& event);
    void setDown(bool down);

    TexturePtr _upState;
    TexturePtr _downState;
    std::shared_ptr<Sprite> _contents;
    std::shared_ptr<Image> _face;
    std::shared_ptr<TextField> _label;
    bool _enabled = true;
    bool _isDown = false;
};

} // namespace engine
