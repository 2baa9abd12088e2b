/*
 * Makes display objects by class and registers the first of each under its class name. The
 * registry does not own them, so an entry can outlive its object and is locked before use.
 */
#include "game/model/GameViewObjectsProxy.h"

#include "engine/core/Trace.h"
#include "game/view/GameViewObject.h"

namespace game {

std::shared_ptr<GameViewObject> GameViewObjectsProxy::makeViewObject(ViewClass vclass) {
    const std::string& key = vclass.name();
    engine::trace("createViewObject", key);
    const auto made = vclass.make();
    auto object = shared(&dynamic_cast<GameViewObject&>(*made));
    regVO.dicRegistered.try_emplace(key, object);
    return object;
}

void GameViewObjectsProxy::destroyViewObject(ViewClass vclass) {
    // The entry goes before destroy() runs, leaving the class free to register anew.
    const auto entry = regVO.dicRegistered.extract(vclass.name());
    if (!entry) return;
    engine::trace("destroyViewObject", entry.key());
    if (const auto object = entry.mapped().lock()) object->destroy();
}

void GameViewObjectsProxy::addGameDisplayObjectInDicFromStage(GameViewObject& gameDisplayObject) {
    regVO.dicRegistered.try_emplace(shortClassName(typeid(gameDisplayObject)), shared(&gameDisplayObject));
}

} // namespace game
