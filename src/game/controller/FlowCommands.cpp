/*
 * Steers GameProxy and the application state as the player moves between slots, map and level. The
 * commands that change the screen end in CREATE_FORM, and the flags in its FormParams tell
 * StopGameCommand later what to tear down and rebuild. Pausing and blocking are separate pairs:
 * blocking writes the application state here, while pausing leaves everything to GameProxy.
 */
#include "game/controller/FlowCommands.h"

#include "engine/core/Trace.h"
#include "game/model/GameProxy.h"
#include "game/model/Repositories.h"
#include "game/model/ResourcesProxy.h"
#include "game/model/data/Global.h"
#include "game/view/forms/FormMap.h"
#include "game/view/forms/FormMenu.h"

namespace game {
namespace {

/// Reads the catalogues now, so that no battle has to wait for one.
void prepareRepositories() {
    ShellsRepository::getInstance();
    UnitsRepository::getInstance();
    SubUnitsRepository::getInstance();
    ExplosionRepository::getInstance();
    // This catalogue takes an explicit init on top of getInstance. It is called again whenever a
    // slot is opened.
    TowersRepository::getInstance().init();
    MagicsRepository::getInstance();
    DecorsRepository::getInstance();
}

} // namespace

void PreInitializationCommand::execute(const Preinitialization& body) {
    auto& game = proxy<GameProxy>();
    // With no level to leave, the slot has just been picked, and owes nothing to the one played before.
    if (!body.destroy) game.forgetResults();

    auto& resources = proxy<ResourcesProxy>();
    if (body.isLoaded) {
        Global::applicationState() = Constants::APP_STATE_LOADED;
        resources.addResource(Constants::RESOURCE_GOLD, body.gold);
    } else {
        resources.setStartResources();
    }

    game.parseXML(!body.isLoaded);
    prepareRepositories();

    // The level states are read after parseXML has run, so the map gets them as they stand for
    // this slot.
    postNotification(CREATE_FORM, FormParams{.cl = viewClass<FormMap>(),
                                             .objlvlSt = game.objLevelsStates,
                                             .slotId = body.id,
                                             .destroy = body.destroy,
                                             .quickExit = body.quickExit});
}

// The flags combine. With destroy and restart the level is destroyed, parsed with false and built
// again; with destroy alone it is parsed with true and not built; with destroy and quickExit the
// parsing is skipped and QUICK_EXIT posted.
void StopGameCommand::execute(const FormParams& body) {
    auto& game = proxy<GameProxy>();
    if (body.destroy) {
        game.destroyGame();
        if (body.quickExit)
            postNotification(QUICK_EXIT);
        else
            game.parseXML(!body.restart);
    }
    if (body.restart) game.buildGame();
    // Posted in every case, even when nothing was destroyed or built; the body tells whether a
    // level was built.
    postNotification(AFTER_RESET, body.restart);
}

// Destroys nothing itself. The flags only travel with the form request.
void ResetGameCommand::execute(const ResetGame& body) {
    postNotification(CREATE_FORM,
                     FormParams{.cl = body.form, .destroy = true, .restart = body.res, .quickExit = body.quickExit});
}

void NextLevelCommand::execute(const NextLevel& body) {
    auto& game = proxy<GameProxy>();
    // Must come before the request below, which passes the updated level states to the map.
    game.nextLevel(body.stLen);
    postNotification(CREATE_FORM,
                     FormParams{.cl = viewClass<FormMap>(), .objlvlSt = game.objLevelsStates, .destroy = true});
}

void StartGameCommand::execute(const engine::NoBody&) {
    proxy<GameProxy>().buildGame();
    engine::trace("StartGameCommand execute");
}

void ReturnToMainMenuCommand::execute(const engine::NoBody&) {
    // A bare view class carries no flags, so this request asks for no tear-down.
    postNotification(CREATE_FORM, viewClass<FormMenu>());
}

// The focus can change while the game is still loading, before there is a model.

void PauseGameCommand::execute(const bool& tweenStop) {
    if (auto* game = findProxy<GameProxy>()) game->pauseGame(tweenStop);
}

void ResumeGameCommand::execute(const engine::NoBody&) {
    if (auto* game = findProxy<GameProxy>()) game->undoPause();
}

void BlockGameCommand::execute(const bool& stopTimer) {
    Global::applicationState() = Constants::APP_STATE_PAUSE;
    // The state changes to pause either way; the timer stops only on request.
    if (stopTimer) proxy<GameProxy>().blockTimer();
}

void UnBlockGameCommand::execute(const bool& backToPlay) {
    // Runs whatever backToPlay says. With false the state stays as it was, for instance at the
    // pause set by BlockGameCommand.
    proxy<GameProxy>().resumeGame();
    if (backToPlay) Global::applicationState() = Constants::APP_STATE_GAMEPLAY;
    engine::trace(" Global.applicationState  :", Constants::toText(Global::applicationState()));
}

} // namespace game
