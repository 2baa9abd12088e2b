#pragma once

#include "engine/bus/Mediator.h"
#include "game/Engine.h"

#include <string_view>

namespace game {

class FormGame;
struct AddViewElement;

/// The base of every field mediator: it passes the tick on only while a level is being played, and finds the game
/// screen. One plain instance is also on the bus, and places elements that belong to no kind.
class ViewElementsMediator : public engine::Mediator {
public:
    static constexpr std::string_view NAME = "Mediator";

    explicit ViewElementsMediator(std::string_view mediatorName = NAME) : Mediator(mediatorName) {}

    void interests(Interests& on) override;

protected:
    /// Call from `interests` to have `tickTimer` run on every tick of play.
    void listenToTick(Interests& on);
    virtual void tickTimer(double /*step*/) {}

    static bool isGameplay();
    /// The game screen, or null while there is none.
    static FormGame* formGame();

private:
    void onTimerTick(double step);
    static void addViewElement(const AddViewElement& body);
};

/// The mediator of all objects of one kind, on the bus for the whole run under the NAME of `Self`.
template <class Self>
class CollectionMediator : public ViewElementsMediator {
public:
    CollectionMediator() : ViewElementsMediator(Self::NAME) {}
};

} // namespace game
