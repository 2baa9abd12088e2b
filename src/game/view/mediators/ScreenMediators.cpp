/*
 * Screens, pop-ups, components and the gate reach the stage here, and the timer tick is passed on
 * to screens and components. A change of screen runs through the gate: onAddGate stores the
 * change, onTick waits for the gate to turn dark, swapScreens posts the notifications that replace
 * the form, and release lets the gate go on. Components are placed at once or wait in _pending,
 * which holds a single entry.
 */
#include "game/view/mediators/ScreenMediators.h"

#include "game/model/FormsProxy.h"
#include "game/model/UIComponentProxy.h"
#include "game/model/data/Global.h"
#include "game/utils/GameUtils.h"
#include "game/view/Gate.h"
#include "game/view/components/IComponent.h"
#include "game/view/forms/popUp/IPopUp.h"

#include <utility>

namespace game {
namespace {

const SafeList<IComponent>& listedComponents() {
    return proxy<UIComponentProxy>().arrComponetsInStage;
}

void enableComponents(bool enabled) {
    for (const auto& component : listedComponents())
        component->setEnabled(enabled);
}

void applyRequest(IComponent& component, const ComponentRequest& request) {
    component.params = request.params;
    component.baseTowerState = request.state;
    component.id = request.id;
    // Every listed component with the wanted id is called, not just the first.
    if (request.callComponent.empty()) return;
    for (const auto& listed : listedComponents())
        if (listed->id == request.callComponent) listed->funcAdditionally();
}

// Without a point the component goes to the middle of the screen: a resolution of 1000 by 600
// gives 500, 300.
void placeComponent(const std::shared_ptr<IComponent>& component, const std::optional<Point>& point) {
    component->setPosition(point.value_or(Global::appResolution * 0.5));
    proxy<UIComponentProxy>().addComponentToStage(component);
}

void swapScreens(const CreateGate& change) {
    if (change.oldForm) {
        IForm& oldForm = *change.oldForm;
        const IForm& newForm = *change.newForm;
        // STOP_GAME is posted once per old form at most. A change without params leaves the
        // restarted flag untouched, so a later one with params can still post it.
        if (change.params && !std::exchange(oldForm.restarted, true)) postNotification(STOP_GAME, *change.params);
        // A restart: the screen on display goes on with the rebuilt level.
        if (typeid(oldForm) == typeid(newForm)) return;
        postNotification(DESTROY_FORM, {.form = change.oldForm});
    }
    postNotification(ADD_TO_STAGE_FORM, {.form = change.newForm, .params = change.params});
}

} // namespace

void FormsMediator::interests(Interests& on) {
    on(ADD_TO_STAGE_FORM, [](const AddForm& body) {
        body.form->params = body.params;
        proxy<FormsProxy>().addFormToField(body.form);
    });
    on(TIMER_TICK, [](double step) {
        for (const auto& form : proxy<FormsProxy>().arrForms)
            form->onTick(step);
    });
}

void PopUpMediator::interests(Interests& on) {
    on(ADD_TO_STAGE_POP_UP, [](const AddPopUp& body) {
        IPopUp& popUp = *body.p;
        Global::gameContainer()->addChild(body.p);
        FormsProxy::centerIfWanted(popUp);
        if (body.m) popUp.setMsg(*body.m);
        if (body.fok) popUp.funcYES = body.fok;
        if (body.fno) popUp.funcNo = body.fno;
    });
}

void UIComponentsMediator::interests(Interests& on) {
    on(ADD_UI_COMPONENT_TO_STAGE, &UIComponentsMediator::onAddComponent);
    on(REMOVE_UI_COMPONENT_FROM_STAGE, [](const std::shared_ptr<IComponent>& component) {
        if (component) proxy<UIComponentProxy>().removeComponentFromStage(*component);
    });
    on(TIMER_TICK, &UIComponentsMediator::onTick);
    on(BLOCK_GAME, [] { enableComponents(false); });
    on(UN_BLOCK_GAME, [] { enableComponents(true); });
}

void UIComponentsMediator::onAddComponent(const AddUIComponent& body) {
    if (body.d) applyRequest(*body.c, *body.d);
    const std::optional<Point> point = body.d ? body.d->p : std::nullopt;

    if (body.d && body.d->delay > 0) {
        // The slot is overwritten, so a component that was still waiting is never placed.
        _pending = Pending{body.c, point, body.d->delay};
    } else if (!body.d && _pending) {
        // A component without a request takes over the time left: if 0.5 of 2 seconds has passed,
        // it waits 1.5 more. It has no point and lands in the middle.
        _pending = Pending{body.c, point, _pending->delay};
    } else {
        _pending.reset();
        placeComponent(body.c, point);
    }
}

// The delay is tested before it is reduced. With a delay of 0.5 and steps of 0.25, two ticks bring
// it to 0 and the third places the component.
void UIComponentsMediator::onTick(double step) {
    if (_pending && _pending->delay <= 0) {
        const Pending due = *std::exchange(_pending, std::nullopt);
        placeComponent(due.component, due.point);
    } else if (_pending) {
        _pending->delay -= step;
    }
    for (const auto& component : listedComponents())
        component->onTick(step);
}

void GateMediator::interests(Interests& on) {
    on(ADD_GATE_TO_STAGE, &GateMediator::onAddGate);
    on(TIMER_TICK, &GateMediator::onTick);
}

void GateMediator::onAddGate(const AddGate& body) {
    // A gate that is no longer followed would wait for its swap for ever.
    if (_gate) _gate->release();
    _gate = body.t;
    // A change that the previous gate had not carried out yet is replaced, so only the newest
    // takes place.
    _change = body.d;
    Global::gameContainer()->addChild(_gate);
}

void GateMediator::onTick() {
    // The copy keeps the gate alive if a notification posted by swapScreens leads to a new gate in
    // _gate.
    const auto gate = _gate;
    if (!gate) return;
    if (gate->gateState() == GateState::GATE_STATE_LIGHT) return _gate.reset();

    if (_change && gate->gateState() == GateState::GATE_STATE_DARK) {
        // The change is taken out of _change before it runs, so it happens once, and a change
        // stored meanwhile is not lost.
        const CreateGate change = *std::exchange(_change, std::nullopt);
        proxy<FormsProxy>().isChangingScreen = false;
        swapScreens(change);
        gate->release();
    }
    // Repeated on each tick, as forms and pop-ups added since the last one would otherwise cover
    // the gate.
    GameUtils::bringToFront(*gate);
}

} // namespace game
