#pragma once

#include "game/view/components/IComponent.h"

namespace game {

/// The base of the interface components. It centres, scales in, blocks the game and dims the screen as the subclass's
/// settings ask, and undoes it all on closing.
class UIComponent : public IComponent {
public:
    void create() override;
    void tweening(bool up) override;

    /// From here on the component takes no presses.
    void closeComponent();

protected:
    void onAddedToStage() override;
    bool acceptsPresses() const override;
    std::string missingLayoutMessage() const override;
    virtual void tweenCompleted(bool /*up*/) {}

    // The steps of the build that the settings ask for.
    void sendSetCenter();
    void animateScale();
    virtual void sendBlockCommand(bool stopTimer);
    void sendBlackScreen();

    /// Lays a padlock over the component.
    std::shared_ptr<DisplayObject> addLock(Point at);
    static void setGreyed(DisplayObject& object, bool greyed);

    /// Placed by a form's layout, yet ticked and blocked with the components of the proxy's list.
    bool forceAdd = false;
    /// Closing returns the game to play.
    bool fromGamePlay = false;

private:
    void finishClosing();

    bool _isClosing = false;
};

} // namespace game
