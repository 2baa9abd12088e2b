/*
 * Shows a black screen in the game container, and keeps the panel counters in a map through which
 * score updates reach them by id.
 */
#include "game/model/PanelProxies.h"

#include "game/model/data/Global.h"
#include "game/view/BlackScreen.h"
#include "game/view/score/IScoreTF.h"

#include <utility>

namespace game {

void BlackScreenProxy::createViewObject(ViewClass vclass, const BlackScreenParams& params) {
    const auto screen = makeViewObject<BlackScreen>(vclass);
    screen->params = params;
    Global::gameContainer()->addChild(screen);
}

void ScoreTFsProxy::setScoreTFToField(std::shared_ptr<IScoreTF> st) {
    // The id is read before `st` is moved from.
    auto& entry = _dicScoreTFs[st->id];
    entry = std::move(st);
}

void ScoreTFsProxy::removeScoreTFFromField(IScoreTF& st) {
    // Erasing may drop the map's reference, so this one keeps `st` alive until destroy() has run.
    const auto held = shared(&st);
    _dicScoreTFs.erase(st.id);
    held->destroy();
}

std::shared_ptr<IScoreTF> ScoreTFsProxy::getScoreProgress(std::string_view id) const {
    const auto found = _dicScoreTFs.find(id);
    return found == _dicScoreTFs.end() ? nullptr : found->second;
}

void ScoreTFsProxy::updateTf(std::string_view id, const ScoreUpdate& data) const {
    if (const auto counter = getScoreProgress(id)) counter->updateSrore(data);
}

} // namespace game
