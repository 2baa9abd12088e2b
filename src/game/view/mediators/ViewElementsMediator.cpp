/*
 * Filters the timer tick by application state, so that tickTimer in derived mediators runs only
 * during gameplay. It also looks up the game screen and places plain view elements in its
 * container.
 */
#include "game/view/mediators/ViewElementsMediator.h"

#include "game/model/FormsProxy.h"
#include "game/model/data/Global.h"
#include "game/model/data/NotificationsConsts.h"
#include "game/view/IViewElement.h"
#include "game/view/forms/FormGame.h"

namespace game {

void ViewElementsMediator::interests(Interests& on) {
    on(ADD_TO_GAME_VIEW_ELEMENT, addViewElement);
    listenToTick(on);
}

void ViewElementsMediator::listenToTick(Interests& on) {
    on(TIMER_TICK, &ViewElementsMediator::onTimerTick);
}

void ViewElementsMediator::onTimerTick(double step) {
    if (isGameplay()) tickTimer(step);
}

bool ViewElementsMediator::isGameplay() {
    return Global::applicationState() == Constants::APP_STATE_GAMEPLAY;
}

FormGame* ViewElementsMediator::formGame() {
    const auto* forms = findProxy<FormsProxy>();
    if (!forms) return nullptr;
    const auto& registered = forms->regVO.dicRegistered;
    const auto form = registered.find("FormGame");
    // The registry holds weak links, so a form that has gone gives null, as does one of another
    // type. The pointer returned owns nothing: use it at once and do not store it.
    return form == registered.end() ? nullptr : dynamic_cast<FormGame*>(form->second.lock().get());
}

void ViewElementsMediator::addViewElement(const AddViewElement& body) {
    IViewElement& element = *body.v;
    // The pivot goes to the middle of the element's current size.
    element.pivotX = element.width() / 2;
    element.pivotY = element.height() / 2;
    if (!body.d.id.empty()) element.id = body.d.id;
    if (const FormGame* form = formGame(); form && form->container) form->container->addChild(body.v);
}

} // namespace game
