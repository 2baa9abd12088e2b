#pragma once

#include "game/Engine.h"

namespace game {

class Zarnholt;

/// The game's side of the notification bus: making it binds every command to its notification.
class ApplicationFacade : public Singleton<ApplicationFacade> {
public:
    ApplicationFacade();

    /// Adds the model and the view, starts the tick and opens the main menu.
    void sturtup(Zarnholt* app);
};

} // namespace game
