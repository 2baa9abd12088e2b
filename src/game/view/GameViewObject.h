#pragma once

#include "engine/display/Touch.h"
#include "game/ViewClass.h"
#include "game/view/IGameViewObject.h"

#include <memory>
#include <vector>

namespace game {

/// The base of every screen, interface component and field object. It turns touches on its inner container into two
/// click hooks.
class GameViewObject : public IGameViewObject {
public:
    /// Both throw: a subclass must bring its own.
    void create() override;
    void destroy() override;

    /// Starts or stops listening to touches. The inner container must exist.
    void setTouchMode(bool on);

    /// A screen that sets this asks for the dimming black screen when it is built.
    bool useBlackScreen = false;
    /// The classes that the layout builder makes for elements named after them.
    std::vector<ViewClass> arrSpecialClasses;

protected:
    virtual void onClickBegan() {}
    virtual void onClickEnded() {}

    /// What the latest touch on the container hit.
    std::shared_ptr<DisplayObject> currElementTouch;

private:
    void onContainerTouch(const engine::TouchEvent& event);
};

} // namespace game
