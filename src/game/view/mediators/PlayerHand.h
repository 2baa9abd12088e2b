#pragma once

#include "engine/display/Touch.h"
#include "game/Engine.h"

#include <memory>
#include <optional>

namespace game {

class IMagic;
class ITower;
class IViewElement;

/// What the player's finger does on the field: it carries a tower from the panel or a spell from the menu, lifts a
/// standing tower, or pokes the scenery. It holds one thing at a time, and a released tower counts as held until the
/// rules of the field have taken it.
class PlayerHand : public engine::Trackable {
public:
    /// Starts or stops following touches.
    void setListening(bool on);
    /// The strip that marks the top of the building area while a tower is held.
    void setCeiling(std::shared_ptr<DisplayObject> ceiling);

    /// Takes a new tower or spell. When the hand is full the newcomer is discarded.
    void take(const std::shared_ptr<IViewElement>& element);
    /// Hands a released tower to the field once its delay is over and the stacks are still.
    void tick(double step);

    /// Ends a drag that the player cannot finish: a new tower or spell is discarded, a lifted tower flies back.
    void cutDragShort();
    /// The tower is being destroyed; if it is the one held, the hand is empty again.
    void forget(const std::shared_ptr<ITower>& tower);
    /// The level is gone, and with it whatever is held.
    void clear();

private:
    bool isEmpty() const { return !_takedViewElement && !_touchedTower; }
    void onTouch(const engine::TouchEvent& event);

    void carry(ITower& tower, const engine::Touch& touch);
    void carry(IMagic& magic, const engine::Touch& touch);
    void releaseTaken();
    static void cast(IMagic& magic);

    void press(const engine::Touch& touch);
    void lift(ITower& tower);
    void dragLifted(const engine::Touch& touch);
    void releaseLifted();

    void waitForDrop(ITower& tower);
    void showCeiling(bool visible) const;
    void reset();

    /// A tower or a spell fresh from the panels.
    std::shared_ptr<IViewElement> _takedViewElement;
    /// A tower lifted off the field; after a release, either kind of tower while it waits for its drop.
    std::shared_ptr<ITower> _touchedTower;
    /// Where on the lifted tower the finger holds it, from the first move on.
    std::optional<Point> _grabOffset;
    /// The carried spell has its ring and its start point.
    bool _isAiming = false;
    bool _isReleased = false;
    std::shared_ptr<DisplayObject> _tilesCeil;
};

} // namespace game
