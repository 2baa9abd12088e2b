#pragma once

#include "engine/bus/Mediator.h"
#include "game/Engine.h"
#include "game/model/data/NotificationsConsts.h"

#include <memory>
#include <optional>
#include <string_view>

// The mediators that bring screens and components onto the stage. They work in every application state.

namespace game {

/// Shows a form when the gate is dark, and ticks the forms.
class FormsMediator : public engine::Mediator {
public:
    static constexpr std::string_view NAME = "FormsMediator";

    FormsMediator() : Mediator(NAME) {}

    void interests(Interests& on) override;
};

/// Shows an Ok/No question over the current form.
class PopUpMediator : public engine::Mediator {
public:
    static constexpr std::string_view NAME = "PopUpMediator";

    PopUpMediator() : Mediator(NAME) {}

    void interests(Interests& on) override;
};

/// Places pop-ups and save slots, at once or after a delay, then ticks them and tells them when the game is blocked.
class UIComponentsMediator : public engine::Mediator {
public:
    static constexpr std::string_view NAME = "UIComponentsMediator";

    UIComponentsMediator() : Mediator(NAME) {}

    void interests(Interests& on) override;

private:
    struct Pending {
        std::shared_ptr<IComponent> component;
        std::optional<Point> point;
        double delay = 0;
    };

    void onAddComponent(const AddUIComponent& body);
    void onTick(double step);

    /// Only one component can wait; any newer request drops it.
    std::optional<Pending> _pending;
};

/// Follows the newest gate, and on the first tick of its darkness stops the game and swaps the screens.
class GateMediator : public engine::Mediator {
public:
    static constexpr std::string_view NAME = "GateMediator";

    GateMediator() : Mediator(NAME) {}

    void interests(Interests& on) override;

private:
    void onAddGate(const AddGate& body);
    void onTick();

    std::shared_ptr<Gate> _gate;
    /// The swap that has still to be made.
    std::optional<CreateGate> _change;
};

} // namespace game
