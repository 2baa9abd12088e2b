#include "game/view/components/ButtonSwitcher.h"

#include <utility>

namespace game {

ButtonSwitcher::ButtonSwitcher(engine::TexturePtr off, engine::TexturePtr on)
    : Button(off, {}, on), _off(std::move(off)), _on(std::move(on)) {
    addEventListener(engine::TRIGGERED, this, [this] { setIncluded(!_included); });
}

void ButtonSwitcher::setIncluded(bool included) {
    _included = included;
    setUpState(included ? _on : _off);
    setDownState(included ? _off : _on);
}

} // namespace game
