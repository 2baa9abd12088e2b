/*
 * Forwards requests about screens, components, pop-ups and curtains to their proxies. Forms and
 * components accept two shapes of request, a full one or a bare view class, and the command picks
 * the matching overload. Removal goes by instance for forms and components, and by class for
 * pop-ups and the black screen.
 */
#include "game/controller/ScreenCommands.h"

#include "game/model/FormsProxy.h"
#include "game/model/PanelProxies.h"
#include "game/model/PopUpProxy.h"
#include "game/model/UIComponentProxy.h"
#include "game/view/BlackScreen.h"
#include "game/view/Gate.h"

namespace game {

void CreateFormCommand::execute(const CreateForm& body) {
    auto& forms = proxy<FormsProxy>();
    // The full request is tried first. What remains must be a bare ViewClass, since std::get
    // throws for any other alternative.
    if (const auto* request = std::get_if<FormParams>(&body)) return forms.createViewObject(request->cl, *request);
    forms.createViewObject(std::get<ViewClass>(body));
}

void DestroyFormCommand::execute(const DestroyForm& body) {
    // The form is dereferenced here, so the request must carry one.
    proxy<FormsProxy>().removeFormFromField(*body.form, body.removeFromDic);
}

void CreateGateCommand::execute(const CreateGate& body) {
    proxy<GateProxy>().createViewObject(viewClass<Gate>(), body, ADD_GATE_TO_STAGE);
}

void CreateBlackScreenCommand::execute(const CreateBlackScreen& body) {
    // No follow-up is named, unlike for the gate. The class given here must match the one in
    // RemoveBlackScreenCommand, which finds the screen by it.
    proxy<BlackScreenProxy>().createViewObject(viewClass<BlackScreen>(), {.pt = body.pause, .alpha = body.alpha});
}

void RemoveBlackScreenCommand::execute(const engine::NoBody& /*body*/) {
    proxy<BlackScreenProxy>().destroyViewObject(viewClass<BlackScreen>());
}

void CreateUIComponentCommand::execute(const CreateUIComponent& body) {
    auto& components = proxy<UIComponentProxy>();
    if (const auto* request = std::get_if<ComponentRequest>(&body))
        return components.createViewObject(request->cl, *request);
    components.createViewObject(std::get<ViewClass>(body));
}

void RemoveUIComponentCommand::execute(const std::shared_ptr<IComponent>& component) {
    proxy<UIComponentProxy>().removeComponentFromStage(*component);
}

void ForceRemoveComponentCommand::execute(const std::shared_ptr<IComponent>& component) {
    proxy<UIComponentProxy>().forceRemoveComponentFromStage(*component);
}

void RemoveSaveSlotsCommand::execute(const bool& force) {
    proxy<UIComponentProxy>().removeSaveSlots(force);
}

void CreatePopUpCommand::execute(const ShowPopUp& body) {
    // The view class is not named here; the proxy gets the whole request.
    proxy<PopUpProxy>().createViewObject(body);
}

void DestroyPopUpCommand::execute(const ViewClass& popUpClass) {
    proxy<PopUpProxy>().destroyViewObject(popUpClass);
}

} // namespace game
