/*
 * Each handler takes an announced object together with its data, fills the object in and attaches
 * it to the field, its owner or its tower. Most kinds go through their proxy's add call and get a
 * mediator of their own. From then on the proxies' lists are the shared state: the roof code walks
 * its list itself, while decors, spells, sub-units and shells are left to their managers on each
 * tick. Values are set before the steps that depend on them, so the order inside a handler
 * matters.
 */
#include "game/view/mediators/PlacingMediators.h"

#include "game/controller/managers/DecorsManager.h"
#include "game/controller/managers/GameFieldManager.h"
#include "game/controller/managers/MagicsManager.h"
#include "game/controller/managers/ShellsManager.h"
#include "game/controller/managers/SubUnitsManager.h"
#include "game/model/CombatProxies.h"
#include "game/model/GameProxy.h"
#include "game/model/SceneryProxies.h"
#include "game/model/UnitsProxy.h"
#include "game/view/afterHitEffect/IAfterHitEffect.h"
#include "game/view/afterMagicEffect/IAfterMagicEffect.h"
#include "game/view/debris/IDebris.h"
#include "game/view/decors/IDecor.h"
#include "game/view/fullens/IFullen.h"
#include "game/view/healthBars/IHealthBar.h"
#include "game/view/mediators/ObjectMediators.h"
#include "game/view/roofTower/IRoofTower.h"
#include "game/view/shells/IShell.h"
#include "game/view/shootEffects/IShootEffects.h"

namespace game {

namespace {

constexpr double DIMMED_ROOF_ALPHA = 0.4;

// The alpha is set, not multiplied, so the repeated HIDE_ROOFS of a drag leave it at 0.4. Only
// roofs on the field at that moment are changed; one added later is first reached by the next
// SHOW_ROOFS or HIDE_ROOFS.
void setRoofsAlpha(double alpha) {
    for (const auto& roof : proxy<RoofTowerProxy>().arrRoofTowersOnField())
        roof->alpha = alpha;
}

// The shell gets its data first, because the ShellsManager helpers that work out its side and
// creation point are handed the shell itself.
void addShell(const AddShell& body) {
    IShell& shell = *body.s;
    const ShellData& data = body.d;
    shell.damage = data.dmg;
    shell.shellGroup = data.group;
    shell.target = data.target;
    shell.setShellVo(data.shVo);
    shell.bornInElement = data.bielement;
    shell.params = data.pr;
    shell.onRight = data.pr ? data.pr->sideLeft : ShellsManager::isTargetRight(shell);
    shell.creationPoint = data.pr ? ShellsManager::getCreationCoordsForSide(shell, data.pr->sideLeft)
                                  : ShellsManager::getCreateionPointForShell(shell);

    registerMediator<ShellMediator>(body.s);
    proxy<ShellsProxy>().addShellToField(shell);

    // A unit's shell point is on the stage, not on the field.
    if (!shell.creationPoint) shell.setPosition(shell.position() + proxy<GameProxy>().pOffsetC);
    // This comes last, when the shell's position is settled: an emitter copies its target's x and
    // y as it starts.
    if (data.pr && !data.pr->particleId.empty())
        postNotification(CREATE_PARTICLE, {.target = body.s, .id = data.pr->particleId});
}

} // namespace

void ShootEffectsAllMediator::interests(Interests& on) {
    on(ADD_SHOOT_EFFECT_ON_FIELD, [](const AddShootEffect& body) {
        IShootEffects& effect = *body.s;
        effect.setShootEffectsVO(body.d.shVo);
        effect.setPosition(body.d.creationPoint);
        // Mirrors the effect and keeps the size that its scale already has: 0.8 becomes -0.8.
        // Setting -1 outright would lose that size.
        if (!body.d.isOnRight) effect.scaleX *= -1;
        proxy<ShootEffectProxy>().addShootEffectsToField(effect);
        registerMediator<ShootEffectsMediator>(body.s);
    });
}

void AfterHitEffectsAllMediator::interests(Interests& on) {
    on(ADD_AFTER_HIT_EFFECT_ON_FIELD, [](const AddAfterHitEffect& body) {
        IAfterHitEffect& effect = *body.s;
        effect.setAfterHitEffectVO(body.d.ahVo);
        effect.setPosition(body.d.creationPoint);
        proxy<AfterHitEffectProxy>().addAfterHitEffectToField(effect);
        registerMediator<AfterHitEffectMediator>(body.s);
    });
}

void AfterMagicEffectsMediator::interests(Interests& on) {
    on(ADD_AFTER_MAGIC_EFFECT_ON_FIELD, [](const AddAfterMagicEffect& body) {
        IAfterMagicEffect& effect = *body.a;
        effect.setAfterMagicEffectVO(body.d.amVo);
        effect.setPosition(body.d.creationPoint);
        effect.value = body.d.value;
        effect.unitTarget = body.d.unit;
        // Keeps the effect from becoming the target of a touch, since PlayerHand looks for the
        // pressed tower or decor from that target upwards.
        effect.touchable = false;
        proxy<AfterMagicEffectProxy>().addAfterMagicEffectToField(effect);
        registerMediator<AfterMagicEffectMediator>(body.a);
    });
}

void DebrisAllMediator::interests(Interests& on) {
    on(ADD_DEBRIS_ON_FIELD, [](const AddDebris& body) {
        IDebris& debris = *body.b;
        debris.setDebrisVO(body.d.boVo);
        debris.setPosition(body.d.p);
        registerMediator<DebrisMediator>(body.b);
        proxy<DebrisProxy>().addDebrisToField(debris);
    });
}

void FullensMediator::interests(Interests& on) {
    on(ADD_FULLEN_ON_FIELD, [](const AddFullen& body) {
        IFullen& crater = *body.f;
        // Without a fVo the crater keeps the fullenVO it already has.
        if (body.d.fVo) crater.fullenVO = *body.d.fVo;
        crater.setPosition(body.d.creationPoint);
        proxy<FullenProxy>().addFullenToField(crater);
        registerMediator<FullenMediator>(body.f);
    });
}

void HealthBarsMediator::interests(Interests& on) {
    on(ADD_HEALTH_BAR, [](const AddHealthBar& body) {
        // The bar joins its owner's container, not the field, and gets neither a proxy entry nor a
        // mediator here. If the owner or its container is missing, the bar is attached to nothing.
        if (const auto& owner = body.d.bielement; owner && owner->container) owner->container->addChild(body.h);
    });
}

void DecorsAllMediator::interests(Interests& on) {
    on(ADD_DECOR_ON_FIELD, [](const AddDecor& body) {
        IDecor& decor = *body.d;
        decor.setDecorVO(body.data.doVo);
        decor.pStartPos = body.data.p;
        proxy<DecorsProxy>().addDecorToField(decor);
        registerMediator<DecorMediator>(body.d);
    });
    listenToTick(on);
}

void DecorsAllMediator::tickTimer(double /*step*/) {
    DecorsManager::getInstance().checkDecors();
}

void MagicsMediator::interests(Interests& on) {
    on(ADD_MAGIC_ON_FIELD, [](const AddMagic& body) {
        IMagic& magic = *body.m;
        magic.setMagicsVO(body.d.mVo);
        magic.sectorsTimer = body.d.timer;
        // An empty id means that the spell keeps its own.
        if (!body.d.id.empty()) magic.id = body.d.id;
        registerMediator<MagicMediator>(body.m);
        // Without a game form the spell is set up and has its mediator, but it is neither put on
        // the field nor offered for dragging.
        if (!formGame()) return;

        // The field comes before the drag: PlayerHand discards an unwanted spell through
        // removeMagicFromField, which may happen as soon as it is handed over.
        proxy<MagicProxy>().addMagicToField(magic);
        postNotification(START_DRAG_VIEW_ELEMENT, body.m);
    });
    listenToTick(on);
}

void MagicsMediator::tickTimer(double /*step*/) {
    MagicsManager::getInstance().checkMagics();
}

void SubUnitsMediator::interests(Interests& on) {
    on(ADD_SUB_UNIT_ON_FIELD, [](const AddSubUnit& body) {
        ISubUnit& rider = *body.t;
        if (!body.d.id.empty()) rider.id = body.d.id;
        // The sub-unit starts where the element that bore it stands, so bielement must be set,
        // unlike in AddHealthBar, where it may be null.
        rider.setPosition(body.d.bielement->position());
        rider.bornInElement = body.d.bielement;
        rider.setUnitVO(body.d.unitVo);
        proxy<SubUnitsProxy>().addSubUnitToField(rider);
        registerMediator<SubUnitMediator>(body.t);
    });
    listenToTick(on);
}

void SubUnitsMediator::tickTimer(double /*step*/) {
    // With no sub-units on the field there is nothing to match with the towers, so the search is
    // skipped.
    if (!proxy<SubUnitsProxy>().arrSubUnitsOnField().empty()) SubUnitsManager::getInstance().checkNearestTowerInTile();
}

void ShellsMediator::interests(Interests& on) {
    on(ADD_SHELL_ON_FIELD, addShell);
    listenToTick(on);
}

// The order counts. Shells are assigned to tiles before hits are looked for, so the hit check
// works with this tick's tiles, and the time check runs ahead of the hit check.
void ShellsMediator::tickTimer(double /*step*/) {
    GameFieldManager::getInstance().updateShellsInTiles();
    ShellsManager::getInstance().checkForTimeLeft();
    ShellsManager::getInstance().checkHitWithObject();
}

void RoofMediator::interests(Interests& on) {
    on(ADD_ROOFTOWER_ON_FIELD, [](const AddRoofTower& body) {
        // The roof needs its clip before the tower can pick a frame of it.
        proxy<RoofTowerProxy>().addRoofTowerToField(*body.r);
        body.r->setTower(body.d.t);
        // The link goes both ways: the roof asks its tower on each tick whether it is dead, and
        // the tower can reach its roof.
        body.d.t->roofTower = body.r;
    });
    on(SHOW_ROOFS, [] { setRoofsAlpha(1); });
    on(HIDE_ROOFS, [] { setRoofsAlpha(DIMMED_ROOF_ALPHA); });
    listenToTick(on);
}

void RoofMediator::tickTimer(double step) {
    auto& roofs = proxy<RoofTowerProxy>();
    for (const auto& roof : roofs.arrRoofTowersOnField()) {
        roof->onTick(step);
        // The tower's death is polled, not announced, so a roof stays until the next tick and is
        // still ticked once before it goes. Each listed roof must have its tower by then.
        if (roof->tower()->isDead) roofs.removeRoofTowerFromField(*roof);
    }
}

} // namespace game
