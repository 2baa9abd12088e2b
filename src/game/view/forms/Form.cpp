/*
 * Puts a form on stage, with a black screen behind it if asked for, and has its components removed
 * when it is destroyed. A form that wants to end itself only asks for it with DESTROY_FORM.
 */
#include "game/view/forms/Form.h"

#include "game/model/PanelProxies.h"
#include "game/model/data/NotificationsConsts.h"
#include "game/utils/GameUtils.h"
#include "game/view/components/IComponent.h"

namespace game {

void Form::create() {
    LayoutView::create();
    isOnStage = true;
    if (useBlackScreen) {
        postNotification(CREATE_BLACK_SCREEN, {.alpha = 1});
        // The black screen has just been asked for, and would otherwise lie over the form.
        GameUtils::bringToFront(*this);
    }
}

void Form::destroy() {
    for (const auto& component : childrenOf<IComponent>())
        postNotification(FORE_REMOVE_COMPONENT, component);
    LayoutView::destroy();
}

void Form::requestDestruction() {
    postNotification(DESTROY_FORM, {.form = shared(this)});
}

void Form::removeCounter(std::string_view counterId) const {
    if (!isOnStage) return;
    auto& counters = proxy<ScoreTFsProxy>();
    if (const auto counter = counters.getScoreProgress(counterId)) counters.removeScoreTFFromField(*counter);
}

} // namespace game
