#pragma once

#include "game/model/GameViewObjectsProxy.h"
#include "game/model/vo/ScreenRequests.h"

#include <memory>
#include <optional>
#include <string_view>

namespace game {

class IComponent;

/// Makes the pop-ups and save slots, and lists them while they are on the stage, together with those components of a
/// form that want the tick.
class UIComponentProxy : public GameViewObjectsProxy {
public:
    static constexpr std::string_view NAME = "UIComponentProxy";

    /// Makes the component, unbuilt, and hands it to the mediator.
    void createViewObject(ViewClass componentClass, const std::optional<ComponentRequest>& data = std::nullopt);
    void destroyViewObject(ViewClass vclass) override;

    /// Puts the component in front of everything, unless it must be single and has a twin there.
    void addComponentToStage(const std::shared_ptr<IComponent>& component);
    bool ifSameComponentOnStage(const IComponent& component) const;
    /// Lists a component that a form's layout has placed.
    void addComponentToListFromIDEStage(const std::shared_ptr<IComponent>& component);

    /// Both destroy a listed component. The first frees its class's entry if the component holds it, the second
    /// whoever does.
    void removeComponentFromStage(IComponent& component);
    void forceRemoveComponentFromStage(IComponent& component);
    /// With `force` they go at once, otherwise by their closing tween.
    void removeSaveSlots(bool force);

    SafeList<IComponent> arrComponetsInStage;
};

} // namespace game
