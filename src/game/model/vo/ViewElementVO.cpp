/*
 * Builds a layout's empty layer tree and takes it apart again; after clear() the layer pointers
 * are null, so the record can't be filled anew.
 */
#include "game/model/vo/ViewElementVO.h"

namespace game {

ViewElementVO::ViewElementVO() : viewObject(std::make_shared<engine::Sprite>()) {
    const auto addLayer = [this](const char* name) {
        auto layer = viewObject->addNew<engine::Sprite>();
        layer->name = name;
        return layer;
    };
    contBG = addLayer("contBG");
    contElems = addLayer("contElems");
    contUI = addLayer("contUI");
}

void ViewElementVO::clear() {
    // Makes a second clear() harmless, since the first has reset viewObject.
    if (!viewObject) return;
    for (const auto& [name, element] : dicChilds)
        element->removeFromParent(true);
    dicChilds.clear();
    // The parent comes last, after its layers are emptied.
    for (auto* sprite : {&contBG, &contElems, &contUI, &viewObject}) {
        (*sprite)->removeChildren(true);
        (*sprite)->removeFromParent(true);
        sprite->reset();
    }
    id.clear();
}

} // namespace game
