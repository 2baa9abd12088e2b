#pragma once

#include "engine/bus/Command.h"

namespace game {

class Zarnholt;

/// Adds the proxies. Throws a DataError when a level cannot be played.
struct ModelPrepCommand : engine::SimpleCommand<Zarnholt*> {
    void execute(Zarnholt* const& app) override;
};

/// Adds the mediators that last for the whole run.
struct ViewPrepCommand : engine::SimpleCommand<Zarnholt*> {
    void execute(Zarnholt* const& app) override;
};

/// Starts the tick and asks for the main menu.
struct PrepareGameCommand : engine::SimpleCommand<Zarnholt*> {
    void execute(Zarnholt* const& app) override;
};

/// Fills the bus, once per launch.
struct SturtupCommand : engine::MacroCommand<Zarnholt*, ModelPrepCommand, ViewPrepCommand, PrepareGameCommand> {
    SturtupCommand();
};

} // namespace game
