#pragma once

#include "game/view/mediators/ViewElementsMediator.h"

#include <memory>
#include <string_view>

// The mediators of what tells the player about the game: counters, pick-ups, floating texts, messages, the tower menu.

namespace game {

class ITowerMenu;
struct AddTowerMenu;

/// Binds counters to the screens' texts, ticks them in every application state, and stores each new sum that the gold
/// counter works out.
struct ScoreTFsMediator : CollectionMediator<ScoreTFsMediator> {
    static constexpr std::string_view NAME = "ScoreProgressesMediator";
    void interests(Interests& on) override;
    void tickTimer(double step) override;
};

/// Lays pick-ups on the field, and flies them to the panel to be credited.
struct ResourcesMediator : CollectionMediator<ResourcesMediator> {
    static constexpr std::string_view NAME = "ResourcesMediator";
    void interests(Interests& on) override;
};

/// Lets amounts of gold float up and fade.
struct ResourcesTFsMediator : CollectionMediator<ResourcesTFsMediator> {
    static constexpr std::string_view NAME = "ResourcesTFsMediator";
    void interests(Interests& on) override;
    void tickTimer(double step) override;
};

/// Brings messages and the wave countdown in, and fades them out when their time is up.
struct MessagesMediator : CollectionMediator<MessagesMediator> {
    static constexpr std::string_view NAME = "MessagesMediator";
    void interests(Interests& on) override;
    void tickTimer(double step) override;
};

/// Opens the menu over a tower, and closes it when the tower falls.
class TowerMenuMediator : public CollectionMediator<TowerMenuMediator> {
public:
    static constexpr std::string_view NAME = "TowerMenuMediator";

    void interests(Interests& on) override;
    void tickTimer(double step) override;

private:
    void onAddMenu(const AddTowerMenu& body);

    std::shared_ptr<ITowerMenu> _menu;
};

} // namespace game
