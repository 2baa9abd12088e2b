#pragma once

#include "engine/display/Button.h"

#include <string>

namespace game {

/// A button with two states. It flips before its TRIGGERED bubbles up, so a screen reads the new state.
class ButtonSwitcher : public engine::Button {
public:
    ButtonSwitcher(engine::TexturePtr off, const std::string& text, engine::TexturePtr on, std::string blend = "add");

    bool included() const { return _included; }
    void setIncluded(bool included);
    /// Only remembered: a switch is drawn like any picture.
    const std::string& blend() const { return _blend; }

private:
    engine::TexturePtr _off;
    engine::TexturePtr _on;
    std::string _blend;
    bool _included = false;
};

} // namespace game
