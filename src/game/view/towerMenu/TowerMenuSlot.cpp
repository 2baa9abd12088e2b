/*
 * Builds one menu button from a named layout and turns a press on its background into
 * SLOT_CLICKED. Parts are looked up by name, and a layout that lacks one simply goes without that
 * feature. The greyed look and the disabled state are the same thing: a filter on the slot.
 */
#include "game/view/towerMenu/TowerMenuSlot.h"

#include "engine/text/TextField.h"
#include "game/controller/events/GameEvents.h"
#include "game/controller/managers/ScreensManager.h"
#include "game/model/vo/ViewElementVO.h"
#include "game/utils/ColorMatrixUtils.h"

namespace game {

TowerMenuSlot::TowerMenuSlot(std::string slotId) {
    id = std::move(slotId);
}

// Defined here because the header only declares ViewElementVO, and unique_ptr needs the full type
// to delete it.
TowerMenuSlot::~TowerMenuSlot() = default;

void TowerMenuSlot::create() {
    ViewElement::create();
    _layout = ScreensManager::getInstance().getCompletedScreenElements(id);
    // Without a layout the slot stays empty, and element() gives null for every name.
    if (!_layout) return;
    container->addChild(_layout->viewObject);
    if (auto* btn = element("backGroundBtn")) {
        btn->useHandCursor = true;
        btn->addEventListener(engine::TOUCH, this, &TowerMenuSlot::onButtonTouch);
    }
    // These lie over the button, and would otherwise catch touches meant for it.
    for (const auto* decoration : {"icon", "tfGold"}) {
        if (auto* part = element(decoration)) part->touchable = false;
    }
}

DisplayObject* TowerMenuSlot::element(std::string_view elementName) const {
    if (!_layout) return nullptr;
    const auto found = _layout->dicChilds.find(elementName);
    return found == _layout->dicChilds.end() ? nullptr : found->second.get();
}

void TowerMenuSlot::fillTfsByResource(int gold) {
    if (auto* price = dynamic_cast<TextField*>(element("tfGold"))) price->setText(std::to_string(gold));
}

void TowerMenuSlot::setDisabled(bool value) {
    constexpr double NO_COLOUR = -100;
    // The menu calls this on every tick, so a new filter is made only on the change to disabled.
    if (!value)
        removeFilter();
    else if (!disabled())
        setFilter(ColorMatrixUtils::adjustSaturation(NO_COLOUR));
}

void TowerMenuSlot::onButtonTouch(const engine::TouchEvent& event) {
    const engine::Touch* touch = event.singleTouch();
    // Reacts to the press, not the release, so one touch raises one event.
    if (touch && touch->phase == engine::TouchPhase::began)
        dispatchEvent(GameEvents::SLOT_CLICKED, GameEvents{PropertySet::Empty});
}

void TowerMenuSlot::onDestroy() {
    // The layout is cleared while it is still owned, then freed.
    if (_layout) _layout->clear();
    _layout.reset();
}

} // namespace game
