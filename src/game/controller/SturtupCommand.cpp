/*
 * Brings the game up in three steps: the proxies, then the mediators, then the global timer and
 * the main menu. The order matters, as the last step looks up proxies added by the first and
 * should find the mediators in place. The type lists below are more than registration, because
 * their order decides what a constructor can look up and how a tick runs.
 */
#include "game/controller/SturtupCommand.h"

#include "engine/core/Trace.h"
#include "game/model/CombatProxies.h"
#include "game/model/FormsProxy.h"
#include "game/model/PanelProxies.h"
#include "game/model/PopUpProxy.h"
#include "game/model/ResourcesProxy.h"
#include "game/model/SceneryProxies.h"
#include "game/model/ScoreProxy.h"
#include "game/model/ScreensRepository.h"
#include "game/model/TowersProxy.h"
#include "game/model/UIComponentProxy.h"
#include "game/model/UnitsProxy.h"
#include "game/view/forms/FormMenu.h"
#include "game/view/mediators/ExplosionsMediator.h"
#include "game/view/mediators/GameMediator.h"
#include "game/view/mediators/PanelMediators.h"
#include "game/view/mediators/ParticlesMediator.h"
#include "game/view/mediators/PlacingMediators.h"
#include "game/view/mediators/ScreenMediators.h"
#include "game/view/mediators/TowersMediator.h"
#include "game/view/mediators/UnitsMediator.h"

namespace game {
namespace {

// The fold over the comma operator runs left to right, and each proxy is constructed just before
// it is added. A proxy's constructor can therefore look up those listed before it, but none listed
// after.
template <class... Proxies>
void addProxies() {
    (engine::Facade::getInstance().addProxy(std::make_shared<Proxies>()), ...);
}

// Keeps the listed order in the same way, which the order of work in a tick relies on.
template <class... Mediators>
void addMediators() {
    (engine::Facade::getInstance().addMediator(std::make_shared<Mediators>()), ...);
}

} // namespace

// Only traces; the steps themselves are named as template arguments of MacroCommand in the header.
SturtupCommand::SturtupCommand() {
    engine::trace("SturtupCommand: model, view, game");
}

void ModelPrepCommand::execute(Zarnholt* const& /*app*/) {
    // GameProxy comes before the proxies of field objects, which look it up as they are made.
    addProxies<UIComponentProxy, FormsProxy, GameProxy, PopUpProxy, ViewElementsProxy, TowersProxy, UnitsProxy,
               ShellsProxy, ExplosionsProxy, DebrisProxy, ShootEffectProxy, AfterHitEffectProxy, SubUnitsProxy,
               FullenProxy, TowerMenuProxy, ResourcesProxy, ScoreTFsProxy, TowersSlotsProxy, MessageProxy, GateProxy,
               RoofTowerProxy, ResourcesTFsProxy, ParticleProxy, BlackScreenProxy, HealthBarProxy, MagicProxy,
               AfterMagicEffectProxy, DecorsProxy, ScoreProxy>();
    // Called for its effect alone: the repository is made at launch and not at its first use.
    ScreensRepository::getInstance();
    // Checked before any mediator or form exists, so a level that cannot be played ends the launch
    // here.
    GameProxy::checkLevels();
}

void ViewPrepCommand::execute(Zarnholt* const& /*app*/) {
    // This is the order of the work in every tick: towers shoot before units move, and shells hit before blasts do.
    addMediators<UIComponentsMediator, FormsMediator, PopUpMediator, GameMediator, ViewElementsMediator, TowersMediator,
                 UnitsMediator, ShellsMediator, ExplosionsMediator, DebrisAllMediator, ShootEffectsAllMediator,
                 AfterHitEffectsAllMediator, SubUnitsMediator, FullensMediator, TowerMenuMediator, ResourcesMediator,
                 ScoreTFsMediator, MessagesMediator, GateMediator, RoofMediator, ResourcesTFsMediator,
                 ParticlesMediator, HealthBarsMediator, MagicsMediator, AfterMagicEffectsMediator, DecorsAllMediator>();
}

void PrepareGameCommand::execute(Zarnholt* const& /*app*/) {
    // The timer starts only now, when the mediators that work on its ticks have been added.
    proxy<GameProxy>().globalTimer.startTimer();
    proxy<FormsProxy>().createViewObject(viewClass<FormMenu>());
}

} // namespace game
