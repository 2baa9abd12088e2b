#pragma once

#include "engine/display/Button.h"

namespace game {

/// A button with two states. It flips before its TRIGGERED bubbles up, so a screen reads the new state.
class ButtonSwitcher : public Button {
public:
    ButtonSwitcher(engine::TexturePtr off, engine::TexturePtr on);

    bool included() const { return _included; }
    void setIncluded(bool included);

private:
    engine::TexturePtr _off;
    engine::TexturePtr _on;
    bool _included = false;
};

} // namespace game
