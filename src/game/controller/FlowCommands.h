#pragma once

// The commands that move the game between the save slots, the map and a level, and that halt and resume it. A change
// of screen only asks for the new form here; the gate sends the same request back as STOP_GAME while it is dark.

#include "engine/bus/Command.h"
#include "game/model/data/NotificationsConsts.h"

namespace game {

/// Opens a slot on the map: one just picked in the menu, or the one in play when a pop-up leaves the level.
struct PreInitializationCommand : engine::SimpleCommand<Preinitialization> {
    void execute(const Preinitialization& body) override;
};

/// Tears the level down and builds it anew, as far as the change of screen asks for either.
struct StopGameCommand : engine::SimpleCommand<FormParams> {
    void execute(const FormParams& body) override;
};

struct ResetGameCommand : engine::SimpleCommand<ResetGame> {
    void execute(const ResetGame& body) override;
};

struct NextLevelCommand : engine::SimpleCommand<NextLevel> {
    void execute(const NextLevel& body) override;
};

struct StartGameCommand : engine::SimpleCommand<> {
    void execute(const engine::NoBody&) override;
};

struct ReturnToMainMenuCommand : engine::SimpleCommand<> {
    void execute(const engine::NoBody&) override;
};

/// The window lost the focus.
struct PauseGameCommand : engine::SimpleCommand<bool> {
    void execute(const bool& tweenStop) override;
};

/// The window has the focus again.
struct ResumeGameCommand : engine::SimpleCommand<> {
    void execute(const engine::NoBody&) override;
};

/// A pop-up opened.
struct BlockGameCommand : engine::SimpleCommand<bool> {
    void execute(const bool& stopTimer) override;
};

/// A pop-up closed.
struct UnBlockGameCommand : engine::SimpleCommand<bool> {
    void execute(const bool& backToPlay) override;
};

} // namespace game
