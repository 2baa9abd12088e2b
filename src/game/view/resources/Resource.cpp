/*
 * Builds the picture of a dropped resource from its record and moves it each tick until its throw
 * reaches the limit.
 */
#include "game/view/resources/Resource.h"

#include "game/controller/managers/ScreensManager.h"
#include "game/view/debris/DroppingObject.h"

namespace game {

void Resource::create() {
    constexpr double FLY_LIMIT = -60;
    // The id comes first, because the image is looked up by it.
    id = resourceVo.id;
    IResource::create();
    _recourceDropMc = container->addNew<DroppingObject>(ScreensManager::getInstance().getGameElementImageByName(id),
                                                        resourceVo.power, resourceVo.range, FLY_LIMIT);
}

void Resource::onTick(double /*step*/) {
    constexpr double LIFT_PER_TICK = 0.3;
    if (!_recourceDropMc || _recourceDropMc->isLimitDistance) return;
    // Y grows downwards, so this raises the piece slightly before each throw step.
    _recourceDropMc->y -= LIFT_PER_TICK;
    _recourceDropMc->throwBone();
}

} // namespace game
