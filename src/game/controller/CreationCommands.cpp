/*
 * Turns creation requests from the bus into calls on the proxies. The usual path is short: execute
 * picks a view class, hands over the body or a data struct packed from it, and names the
 * notification that announces the new object. The class comes from the request, from viewClass
 * when the command knows just one, or from Imports by kind and id. Two commands fan out instead:
 * the start towers are created in a loop that ends with a notification for the roofs, and a
 * level's decors become one CREATE_DECOR request per placement.
 */
#include "game/controller/CreationCommands.h"

#include "game/Imports.h"
#include "game/controller/managers/GameFieldManager.h"
#include "game/model/CombatProxies.h"
#include "game/model/Repositories.h"
#include "game/model/ResourcesProxy.h"
#include "game/model/SceneryProxies.h"
#include "game/model/TowersProxy.h"
#include "game/model/UnitsProxy.h"
#include "game/view/afterHitEffect/IAfterHitEffect.h"
#include "game/view/afterMagicEffect/IAfterMagicEffect.h"
#include "game/view/debris/IDebris.h"
#include "game/view/decors/IDecor.h"
#include "game/view/explosions/IExplosion.h"
#include "game/view/fullens/IFullen.h"
#include "game/view/healthBars/IHealthBar.h"
#include "game/view/magic/IMagic.h"
#include "game/view/messages/Message.h"
#include "game/view/resourceTF/ResourceTF.h"
#include "game/view/resources/IResource.h"
#include "game/view/roofTower/RoofTower.h"
#include "game/view/shells/IShell.h"
#include "game/view/shootEffects/IShootEffects.h"
#include "game/view/subUnits/ISubUnit.h"
#include "game/view/towerMenu/TowerMenu.h"
#include "game/view/towers/ITower.h"

namespace game {

// The request goes on alone, with no class or follow-up beside it. The start towers below use the
// longer overload, since they name both themselves.
void CreateTowerCommand::execute(const CreateTower& body) {
    proxy<TowersProxy>().createViewObject(body);
}

void CreateStartTowersCommand::execute(const engine::NoBody&) {
    const auto startTowers = proxy<GameProxy>().arrStartTowers();
    // A level without start towers ends here, so CREATE_ROOFTOWERS_START is not posted for it
    // either.
    if (startTowers.empty()) return;
    for (const StartTower& start : startTowers) {
        Tile* tile = GameFieldManager::getInstance().getTileById(start.tid);
        // An unknown tile id costs only this one tower. The loop goes on, and the roof
        // notification still follows, even if no tower at all could be placed.
        if (!tile) continue;
        // The corrected id, not the raw towid, must serve all three uses below: the data, the
        // repository lookup and the class lookup. Otherwise a tower could get the view of one kind
        // and the values of another.
        const std::string id(GameIDs::getCorrectId(start.towid));
        const StartTowerData data{.id = id,
                                  .tile = tile,
                                  .towerVo = TowersRepository::getInstance().getTowerInfoById(id),
                                  .upLvl = start.upLvl};
        proxy<TowersProxy>().createViewObject(Imports::find(Imports::TOWERS, id), data, ADD_START_TOWERS);
    }
    // Only now is it known which towers are on top.
    postNotification(CREATE_ROOFTOWERS_START);
}

// Roofs have a single view class, so the body needs to carry nothing but the tower that the roof
// belongs to.
void CreateRoofTowerCommand::execute(const std::shared_ptr<ITower>& tower) {
    proxy<RoofTowerProxy>().createViewObject(viewClass<RoofTower>(), RoofTowerData{tower}, ADD_ROOFTOWER_ON_FIELD);
}

void CreateTowerMenuCommand::execute(const CreateTowerMenu& body) {
    proxy<TowerMenuProxy>().createViewObject(viewClass<TowerMenu>(), body, ADD_TOWER_MENU_ON_FIELD);
}

// The class is passed beside the data, not inside it, so UnitData holds only what the unit itself
// is given. Designated initializers must follow the order in which the struct declares its fields;
// reordering UnitData breaks this line at compile time.
void CreateUnitCommand::execute(const CreateUnit& body) {
    const UnitData data{
        .id = body.id, .bielement = body.biElement, .unitVo = body.unitVo, .sp = body.sp, .from = body.from};
    proxy<UnitsProxy>().createViewObject(body.cl, data, ADD_UNIT_TO_STAGE);
}

void CreateSubUnitCommand::execute(const CreateSubUnit& body) {
    const SubUnitData data{.id = body.id, .unitVo = body.unitVo, .bielement = body.biElement};
    proxy<SubUnitsProxy>().createViewObject(body.cl, data, ADD_SUB_UNIT_ON_FIELD);
}

// The request doubles as the data: its cl picks the class and the whole body is passed along. A
// field added to the request therefore reaches the proxy with no change here. Several commands
// below work the same way.
void CreateHealthBarCommand::execute(const CreateHealthBar& body) {
    proxy<HealthBarProxy>().createViewObject(body.cl, body, ADD_HEALTH_BAR);
}

// A blow has no view object, hence no class and no follow-up. GameProxy receives the whole blow,
// sounds included, and deals with it directly.
void CreateMeleeAtackCommand::execute(const CreateMeleeAtack& body) {
    proxy<GameProxy>().useMelleAtack({.bielement = body.biElement,
                                      .target = body.target,
                                      .dmg = body.damage,
                                      .group = body.group,
                                      .isOnRight = body.isOnRight,
                                      .soundIds = body.soundIds});
}

void CreateShellCommand::execute(const CreateShell& body) {
    // The damage is passed on as it came, with no conversion.
    const ShellData data{.shVo = body.shVo,
                         .bielement = body.biElement,
                         .target = body.target,
                         .dmg = body.damage,
                         .pr = body.pr,
                         .group = body.group};
    proxy<ShellsProxy>().createViewObject(body.cl, data, ADD_SHELL_ON_FIELD);
}

void CreateExplosionCommand::execute(const CreateExplosion& body) {
    // Unlike shells and blows, a blast deals whole points of damage.
    const ExplosionData data{.dmg = toInt(body.damage),
                             .expVo = body.exVo,
                             .biLeft = body.biLeft,
                             .forceTarget = body.forceTarget,
                             .p = body.p,
                             .group = body.group};
    proxy<ExplosionsProxy>().createViewObject(body.cl, data, ADD_EXPLOSION_ON_FIELD);
}

void CreateDebrisCommand::execute(const CreateDebris& body) {
    proxy<DebrisProxy>().createViewObject(body.cl, body, ADD_DEBRIS_ON_FIELD);
}

void CreateShootEffectCommand::execute(const CreateShootEffects& body) {
    proxy<ShootEffectProxy>().createViewObject(body.cl, body, ADD_SHOOT_EFFECT_ON_FIELD);
}

void CreateAfterHitEffectCommand::execute(const CreateAfterHitEffect& body) {
    proxy<AfterHitEffectProxy>().createViewObject(body.cl, body, ADD_AFTER_HIT_EFFECT_ON_FIELD);
}

void CreateFullenCommand::execute(const CreateFullen& body) {
    proxy<FullenProxy>().createViewObject(body.cl, body, ADD_FULLEN_ON_FIELD);
}

// Particles bypass createViewObject: the request names no class here, and createParticle receives
// it whole.
void CreateParticleCommand::execute(const CreateParticle& body) {
    proxy<ParticleProxy>().createParticle(body);
}

void CreateMagicCommand::execute(const CreateMagic& body) {
    proxy<MagicProxy>().createViewObject(body.cl, body, ADD_MAGIC_ON_FIELD);
}

void CreateAfterMagicEffect::execute(const AfterMagicEffectRequest& body) {
    proxy<AfterMagicEffectProxy>().createViewObject(body.cl, body, ADD_AFTER_MAGIC_EFFECT_ON_FIELD);
}

void CreateDecorCommand::execute(const CreateDecor& body) {
    proxy<DecorsProxy>().createViewObject(body.cl, body, ADD_DECOR_ON_FIELD);
}

void CreateDecorsOnLevelCommand::execute(const int& bgNum) {
    const auto& decors = DecorsRepository::getInstance();
    const auto* placements = decors.getDecorsSettings(bgNum);
    // A background without decor settings yields null and simply stays bare.
    if (!placements) return;
    // Each entry of the settings becomes a request of its own, so three entries post CREATE_DECOR
    // three times. The class and the info are both looked up by the same decId, which keeps the
    // look and the values of a decor together.
    for (const auto& [decId, pCoords] : *placements)
        postNotification(
            CREATE_DECOR,
            {.cl = Imports::find(Imports::DECORS, decId), .doVo = decors.getDecorInfoById(decId), .p = pCoords});
}

void CreateResourceCommand::execute(const CreateResources& body) {
    proxy<ResourcesProxy>().createViewObject(body.cl, body, ADD_RESOURCE_ON_FIELD);
}

void CreateResourceTF::execute(const ResourceTFRequest& body) {
    // p may be empty. The test has to stay ahead of the dereference below, and a request without
    // it creates nothing.
    if (!body.p) return;
    const ResourceTFData data{.count = body.count, .p = *body.p};
    proxy<ResourcesTFsProxy>().createViewObject(viewClass<ResourceTF>(), data, ADD_RESOURCE_TF_ON_FIELD);
}

// Plain messages and timers share MessageProxy and differ by view class, which is also what
// RemoveMessageCommand uses to name the one to remove.
void CreateMessageCommand::execute(const std::string& text) {
    proxy<MessageProxy>().createViewObject(viewClass<Message>(), MessageData{text}, ADD_MESSAGE_ON_FIELD);
}

void CreateMessageTimerCommand::execute(const double& seconds) {
    proxy<MessageProxy>().createViewObject(viewClass<MessageTimer>(), MessageTimerData{seconds},
                                           ADD_MESSAGE_TIMER_ON_FIELD);
}

void CreateViewElementCommand::execute(const CreateViewElement& body) {
    proxy<ViewElementsProxy>().createViewObject(body.cl, body, ADD_TO_GAME_VIEW_ELEMENT);
}

} // namespace game
