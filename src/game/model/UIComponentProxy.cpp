/*
 * Creates components, puts them on the stage and takes them off again. Two records are kept in
 * step: arrComponetsInStage lists what is on the stage, and regVO.dicRegistered maps a class name
 * to its component without owning it. Removal has to clear both.
 */
#include "game/model/UIComponentProxy.h"

#include "game/model/data/Global.h"
#include "game/model/data/NotificationsConsts.h"
#include "game/view/components/SaveSlot.h"
#include "game/view/media/SoundFX.h"

namespace game {

void UIComponentProxy::createViewObject(ViewClass componentClass, const std::optional<ComponentRequest>& data) {
    postNotification(ADD_UI_COMPONENT_TO_STAGE, {.c = makeViewObject<IComponent>(componentClass), .d = data});
}

void UIComponentProxy::destroyViewObject(ViewClass vclass) {
    // Looked up before the base class handles the removal, while the entry can still be found. It
    // stays null when the class has no living component, and the notification goes out all the
    // same.
    std::shared_ptr<IComponent> component;
    if (const auto entry = regVO.dicRegistered.find(vclass.name()); entry != regVO.dicRegistered.end())
        component = std::static_pointer_cast<IComponent>(entry->second.lock());
    GameViewObjectsProxy::destroyViewObject(vclass);
    postNotification(REMOVE_UI_COMPONENT_FROM_STAGE, component);
}

void UIComponentProxy::addComponentToStage(const std::shared_ptr<IComponent>& component) {
    if (ifSameComponentOnStage(*component)) return;
    Global::gameContainer()->addChild(component);
    SoundFX::play(component->arrSoundsCreated);
    arrComponetsInStage.add(component);
}

// Twins are recognised by NAME, not by identity, and only when the newcomer itself must be single.
bool UIComponentProxy::ifSameComponentOnStage(const IComponent& component) const {
    return component.isMustBeSingle &&
           arrComponetsInStage.findIf([&](const IComponent& listed) { return listed.NAME == component.NAME; });
}

void UIComponentProxy::addComponentToListFromIDEStage(const std::shared_ptr<IComponent>& component) {
    arrComponetsInStage.add(component);
    addGameDisplayObjectInDicFromStage(*component);
}

void UIComponentProxy::removeComponentFromStage(IComponent& component) {
    // Keeps the component alive once the list lets go of it, for destroy and for the comparison
    // below.
    const auto held = shared(&component);
    if (!arrComponetsInStage.remove(&component)) return;
    component.destroy();
    // Erases only entries that point to this very component; another instance of the class keeps
    // its own.
    std::erase_if(regVO.dicRegistered, [&held](const auto& entry) { return entry.second.lock() == held; });
}

void UIComponentProxy::forceRemoveComponentFromStage(IComponent& component) {
    if (!arrComponetsInStage.contains(&component)) return;
    regVO.dicRegistered.erase(shortClassName(typeid(component)));
    removeComponentFromStage(component);
}

void UIComponentProxy::removeSaveSlots(bool force) {
    // A forced removal shortens the list during the loop, which relies on SafeList allowing that.
    for (const auto& component : arrComponetsInStage) {
        if (!dynamic_cast<SaveSlot*>(component.get())) continue;
        if (force)
            removeComponentFromStage(*component);
        else
            component->tweening(false);
    }
}

} // namespace game
