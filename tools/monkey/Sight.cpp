/*
 * Reads the display containers and proxies to tell which towers are on screen and whether a battle
 * can be played.
 */
#include "monkey/Sight.h"

#include "game/model/FormsProxy.h"
#include "game/model/UIComponentProxy.h"
#include "game/view/components/IComponent.h"
#include "game/view/forms/FormGame.h"
#include "game/view/towers/ITower.h"

namespace monkey {

std::vector<const game::ITower*> towersOnScreen() {
    using game::Global;
    auto towers =
        childrenOfKind<game::ITower>(*Global::dicContainers().at(game::GameIDs::CONTAINER_TOWERS_AND_ELEMENTS));
    // Some towers hang directly in the game container, outside the one for towers, so both are
    // searched.
    for (const auto* carried : childrenOfKind<game::ITower>(*Global::gameContainer()))
        towers.push_back(carried);
    return towers;
}

bool hasModel() {
    return engine::findProxy<game::FormsProxy>() != nullptr;
}

bool isBlocked() {
    return engine::proxy<game::UIComponentProxy>().arrComponetsInStage.findIf(
               [](const game::IComponent& component) { return component.blockGame; }) != nullptr;
}

bool isBattleOn() {
    const auto* forms = engine::findProxy<game::FormsProxy>();
    // The null check comes first, so that isBlocked() asks for its proxy only once the model
    // exists.
    return forms && !forms->isChangingScreen && dynamic_cast<const game::FormGame*>(forms->lastCreatedForm.get()) &&
           !isBlocked();
}

} // namespace monkey
