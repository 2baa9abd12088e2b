/*
 * Puts a recharge dial or a lock on each spell icon and turns a touch on a ready icon into a
 * CREATE_MAGIC request. _dicIconsTimers ties this together: create() fills it by icon name, a
 * touch looks its icon up there, and the menu passes its ticks and its destruction on to the
 * dials.
 */
#include "game/view/components/MagicMenu.h"

#include "engine/display/MovieClip.h"
#include "game/Imports.h"
#include "game/model/GameProxy.h"
#include "game/model/Repositories.h"
#include "game/model/data/NotificationsConsts.h"
#include "game/utils/LayoutNames.h"
#include "game/view/components/TimerSectors.h"

namespace game {
namespace {

/// From the middle of an icon's picture, which has a shadow, to the middle of its face.
constexpr Point DIAL_OFFSET{-1, -4};

} // namespace

MagicMenu::MagicMenu() {
    NAME = "AssetMagicMenu";
    forceAdd = true;
    isMustBeSingle = true;
    setCenter = false;
}

void MagicMenu::create() {
    UIComponent::create();
    for (const auto& icon : childrenOf<MovieClip>()) {
        // Other clips of the layout get neither dial nor lock. The icon's name is also the spell's
        // key in the repository and in the map.
        if (!LayoutNames::contains(icon->name, "Magic")) continue;
        if (proxy<GameProxy>().isMagicAvailable(icon->name))
            addTimer(*icon);
        else
            addLock(icon->position());
    }
}

void MagicMenu::addTimer(DisplayObject& icon) {
    icon.useHandCursor = true;
    const auto timer = container->addNew<TimerSectors>();
    timer->setPosition(icon.bounds().center() + DIAL_OFFSET);
    timer->createSectors(MagicsRepository::getInstance().getMagicInfo(icon.name)->recoveryTime);
    _dicIconsTimers[icon.name] = timer;
}

void MagicMenu::destroy() {
    // The dials go first, while the layout that holds them still stands.
    for (const auto& [spell, timer] : _dicIconsTimers)
        timer->destroy();
    _dicIconsTimers.clear();
    UIComponent::destroy();
}

void MagicMenu::onTick(double step) {
    for (const auto& [spell, timer] : _dicIconsTimers)
        timer->onTick(step);
}

void MagicMenu::funcAdditionally() {
    for (const auto& [spell, timer] : _dicIconsTimers)
        timer->cleanTimer();
}

void MagicMenu::setEnabled(bool enabled) {
    UIComponent::setEnabled(enabled);
    touchable = enabled;
}

void MagicMenu::onClickBegan() {
    const auto found = _dicIconsTimers.find(currElementTouch->name);
    // A locked spell never got an entry, so a touch on its icon ends here.
    if (found == _dicIconsTimers.end()) return;
    const auto& [spell, timer] = *found;
    // A recharging spell ignores the touch, which keeps its running dial from being requested
    // again.
    if (timer->inProgress) return;

    // The dial only shows for now; GameMediator starts it if the spell is really cast.
    timer->createTimer();
    postNotification(CREATE_MAGIC, {.cl = Imports::find(Imports::MAGIC, spell),
                                    .mVo = MagicsRepository::getInstance().getMagicInfo(spell),
                                    .timer = timer});
}

} // namespace game
