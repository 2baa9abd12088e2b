#include "monkey/Sight.h"

#include "game/model/FormsProxy.h"
#include "game/model/UIComponentProxy.h"
#include "game/view/components/IComponent.h"
#include "game/view/forms/FormGame.h"

namespace monkey {

bool hasModel() {
    return engine::findProxy<game::FormsProxy>() != nullptr;
}

bool isBlocked() {
    return engine::proxy<game::UIComponentProxy>().arrComponetsInStage.findIf(
               [](const game::IComponent& component) { return component.blockGame; }) != nullptr;
}

bool isBattleOn() {
    const auto* forms = engine::findProxy<game::FormsProxy>();
    return forms && !forms->isChangingScreen && dynamic_cast<const game::FormGame*>(forms->lastCreatedForm.get()) &&
           !isBlocked();
}

} // namespace monkey
