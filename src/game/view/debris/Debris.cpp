/*
 * Throws a random number of the record's pictures as pieces and moves them on its own tick.
 * setDebrisVO() has to come before create(), which uses the id, power and range it copies. Once
 * the last piece is gone, loaded turns false.
 */
#include "game/view/debris/Debris.h"

#include "game/controller/managers/ScreensManager.h"
#include "game/model/vo/ValueObjects.h"
#include "game/view/Motion.h"
#include "game/view/debris/DroppingObject.h"

namespace game {

void Debris::setDebrisVO(const DebrisVO* record) {
    _debrisVO = record;
    id = record->id;
    power = record->power;
    range = record->range;
    containerId = record->containerId;
}

void Debris::create() {
    // Low enough to be out of sight behind the panel.
    constexpr double FLY_LIMIT = 150;
    IDebris::create();
    auto pictures = ScreensManager::getInstance().getGameElementFrames(id);
    // Five pictures leave one to five, counted from the first; an empty list would give
    // randomIndex() nothing to draw from.
    if (!pictures.empty())
        pictures.resize(static_cast<std::size_t>(randomIndex(static_cast<int>(pictures.size()))) + 1);
    for (const auto& picture : pictures) {
        _arrDebris.push_back(
            container->addNew<DroppingObject>(std::make_shared<Image>(picture), power, range, FLY_LIMIT));
    }
    touchable = false;
}

void Debris::onTick(double /*step*/) {
    for (const auto& piece : _arrDebris) {
        piece->throwBone();
        if (piece->isLimitDistance) piece->destroy();
    }
    // Erased after the loop, so the list does not change while it is walked.
    std::erase_if(_arrDebris, [](const auto& piece) { return piece->isLimitDistance; });
    loaded = !_arrDebris.empty();
}

} // namespace game
