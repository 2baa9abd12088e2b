/*
 * Ties notifications to the commands that carry them out, then sets the game going. The
 * constructor registers the command classes on the shared engine::Facade, one for each
 * notification, and sturtup() posts the first of them, STURTUP, with the Zarnholt pointer as its
 * body. Code elsewhere then needs only a notification's name, not the command's class. The
 * bindings must come before the posts: a notification sent before the constructor has run finds
 * none of them.
 */
#include "game/ApplicationFacade.h"

#include "engine/core/Trace.h"
#include "game/controller/CreationCommands.h"
#include "game/controller/FlowCommands.h"
#include "game/controller/RemovalCommands.h"
#include "game/controller/ScreenCommands.h"
#include "game/controller/SturtupCommand.h"

namespace game {

// A new command needs its header included above and a line here. The template argument is the
// class that runs and the function argument is the notification that triggers it, so a wrong
// pairing of two existing names still compiles.
ApplicationFacade::ApplicationFacade() {
    auto& bus = engine::Facade::getInstance();
    bus.bindCommand<SturtupCommand>(STURTUP);
    bus.bindCommand<CreateUIComponentCommand>(CREATE_UI_COMPONENT);
    bus.bindCommand<RemoveUIComponentCommand>(DESTROY_UI_COMPONENT);
    bus.bindCommand<CreateFormCommand>(CREATE_FORM);
    bus.bindCommand<DestroyFormCommand>(DESTROY_FORM);
    bus.bindCommand<PreInitializationCommand>(PREINITIALIZATION);
    bus.bindCommand<StartGameCommand>(START_GAME);
    bus.bindCommand<CreatePopUpCommand>(SHOW_POPUP);
    bus.bindCommand<DestroyPopUpCommand>(HIDE_POPUP);
    bus.bindCommand<StopGameCommand>(STOP_GAME);
    bus.bindCommand<CreateViewElementCommand>(CREATE_VIEW_ELEMENT);
    bus.bindCommand<CreateTowerCommand>(CREATE_TOWER);
    bus.bindCommand<CreateUnitCommand>(CREATE_UNIT);
    bus.bindCommand<CreateStartTowersCommand>(CREATE_START_TOWERS);
    bus.bindCommand<CreateShellCommand>(CREATE_SHELL);
    bus.bindCommand<CreateExplosionCommand>(CREATE_EXPLOSION);
    bus.bindCommand<CreateMeleeAtackCommand>(CREATE_MELEE_ATACK);
    bus.bindCommand<CreateDebrisCommand>(CREATE_DEBRIS);
    bus.bindCommand<CreateShootEffectCommand>(CREATE_SHOOT_EFFECTS);
    bus.bindCommand<CreateAfterHitEffectCommand>(CREATE_AFTER_HIT_EFFECT);
    // Zarnholt posts this with false as the body when the engine is deactivated, and RESUME_GAME
    // with no body when it becomes active again.
    bus.bindCommand<PauseGameCommand>(PAUSE_GAME);
    bus.bindCommand<ResumeGameCommand>(RESUME_GAME);
    bus.bindCommand<CreateSubUnitCommand>(CREATE_SUB_UNIT);
    bus.bindCommand<CreateFullenCommand>(CREATE_FULLEN);
    bus.bindCommand<RemoveTowerCommand>(REMOVE_TOWER_FROM);
    bus.bindCommand<CreateTowerMenuCommand>(CREATE_TOWER_MENU);
    bus.bindCommand<RemoveTowerMenuCommand>(REMOVE_TOWER_MENU);
    bus.bindCommand<CreateResourceCommand>(CREATE_RESOURCES);
    bus.bindCommand<CreateMessageCommand>(CREATE_MESSAGE);
    bus.bindCommand<CreateMessageTimerCommand>(CREATE_MESSAGE_TIMER);
    bus.bindCommand<RemoveMessageCommand>(REMOVE_MESSAGE);
    bus.bindCommand<CreateGateCommand>(CREATE_GATE);
    bus.bindCommand<RemoveAllTowersCommand>(REMOVE_ALL_TOWERS);
    bus.bindCommand<RemoveAllUnitsCommand>(REMOVE_ALL_UNITS);
    bus.bindCommand<RemoveAllShellsCommand>(REMOVE_ALL_SHELLS);
    bus.bindCommand<RemoveAllExplosionsCommand>(REMOVE_ALL_EXPLOSIONS);
    bus.bindCommand<RemoveAllResourcesTFsCommand>(REMOVE_ALL_RESOURCES_TFS);
    bus.bindCommand<RemoveAllMagicsCommand>(REMOVE_ALL_MAGICS);
    bus.bindCommand<BlockGameCommand>(BLOCK_GAME);
    bus.bindCommand<UnBlockGameCommand>(UN_BLOCK_GAME);
    bus.bindCommand<ResetGameCommand>(RESET_GAME);
    bus.bindCommand<ReturnToMainMenuCommand>(RETURN_TO_MAIN_MENU);
    bus.bindCommand<NextLevelCommand>(NEXT_LEVEL);
    bus.bindCommand<CreateRoofTowerCommand>(CREATE_ROOFTOWER);
    // Not to be confused with CREATE_RESOURCES above, which runs CreateResourceCommand. This class
    // and CreateAfterMagicEffect are commands too, though their names lack the suffix.
    bus.bindCommand<CreateResourceTF>(CREATE_RESOURCE_TF);
    bus.bindCommand<CreateParticleCommand>(CREATE_PARTICLE);
    bus.bindCommand<RemoveSaveSlotsCommand>(REMOVE_SAVE_SLOTS);
    bus.bindCommand<CreateBlackScreenCommand>(CREATE_BLACK_SCREEN);
    bus.bindCommand<RemoveBlackScreenCommand>(REMOVE_BLACK_SCREEN);
    bus.bindCommand<CreateHealthBarCommand>(CREATE_HEALTH_BAR);
    bus.bindCommand<CreateMagicCommand>(CREATE_MAGIC);
    bus.bindCommand<CreateAfterMagicEffect>(CREATE_AFTER_MAGIC_EFFECT);
    bus.bindCommand<CreateDecorCommand>(CREATE_DECOR);
    bus.bindCommand<RemoveAllDecorsCommand>(REMOVE_ALL_DECORS);
    bus.bindCommand<CreateDecorsOnLevelCommand>(CREATE_DECORS_ON_LEVEL);
    bus.bindCommand<ForceRemoveComponentCommand>(FORE_REMOVE_COMPONENT);
}

// Being a member, it can run only on a constructed facade, so STURTUP is already bound when it is
// posted. A null app is traced as "null" and posted all the same. The pointer is a plain one:
// Preloader keeps the ownership of Zarnholt.
void ApplicationFacade::sturtup(Zarnholt* app) {
    engine::trace(" [f] *** ApplicationFacade sturtup app :", app ? "Zarnholt" : "null");
    postNotification(STURTUP, app);
}

} // namespace game
