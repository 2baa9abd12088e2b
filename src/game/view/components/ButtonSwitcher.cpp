/*
 * Keeps two textures and swaps them as the button's up and down pictures at each flip.
 */
#include "game/view/components/ButtonSwitcher.h"

#include <utility>

namespace game {

ButtonSwitcher::ButtonSwitcher(engine::TexturePtr off, const std::string& text, engine::TexturePtr on,
                               std::string blend)
    : Button(off, text, on), _off(std::move(off)), _on(std::move(on)), _blend(std::move(blend)) {
    addEventListener(engine::TRIGGERED, this, [this] { setIncluded(!_included); });
}

void ButtonSwitcher::setIncluded(bool included) {
    _included = included;
    setUpState(included ? _on : _off);
    // The pressed picture is that of the other state, so a press already shows what comes next.
    setDownState(included ? _off : _on);
}

} // namespace game
