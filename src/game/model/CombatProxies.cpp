/*
 * Puts the short-lived objects of combat on the field and takes them off again, with one list for
 * each kind kept by the shared base. Most go onto a layer and are destroyed on removal; shells and
 * explosions add sounds to this. Particles go into the field container instead and are driven by
 * the juggler.
 */
#include "game/model/CombatProxies.h"

#include "engine/display/Juggler.h"
#include "game/model/data/NotificationsConsts.h"
#include "game/model/data/XMLassets.h"
#include "game/view/afterHitEffect/IAfterHitEffect.h"
#include "game/view/afterMagicEffect/IAfterMagicEffect.h"
#include "game/view/debris/IDebris.h"
#include "game/view/explosions/IExplosion.h"
#include "game/view/media/SoundFX.h"
#include "game/view/particles/GameParticle.h"
#include "game/view/shells/IShell.h"
#include "game/view/shootEffects/IShootEffects.h"

#include <cmath>

namespace game {

// Shells and explosions choose their sounds as they build themselves, so these are played after the placing.

void ShellsProxy::addShellToField(IShell& shell) {
    placeOnLayer(shell);
    SoundFX::play(shell.arrSoundsCreated);
}

void ShellsProxy::removeShellFromField(IShell& shell, bool destroy) {
    // With destroy, the removed shell is held long enough to read its closing sounds. A shell that
    // is no longer listed gives null, so a second removal is silent.
    if (!destroy)
        unlist(shell);
    else if (const auto removed = remove(shell))
        SoundFX::play(removed->arrSoundsEnded);
}

void ShellsProxy::removeAllShells() {
    // This goes through the base's own remove, so the shells are destroyed without their closing
    // sounds.
    removeAll();
}

void ExplosionsProxy::addExplosionToField(IExplosion& explosion) {
    placeOnLayer(explosion);
    SoundFX::play(explosion.arrSoundsCreated);
}

void ExplosionsProxy::removeExplosionFromField(IExplosion& explosion) {
    remove(explosion);
}

void ExplosionsProxy::removeAllExplosions() {
    removeAll();
}

void AfterHitEffectProxy::addAfterHitEffectToField(IAfterHitEffect& effect) {
    placeOnLayer(effect);
}

void AfterHitEffectProxy::removeAfterHitEffectFromField(IAfterHitEffect& effect) {
    remove(effect);
}

void ShootEffectProxy::addShootEffectsToField(IShootEffects& effect) {
    placeOnLayer(effect);
}

void ShootEffectProxy::removeShootEffectsFromField(IShootEffects& effect) {
    remove(effect);
}

void AfterMagicEffectProxy::addAfterMagicEffectToField(IAfterMagicEffect& effect) {
    placeOnLayer(effect);
}

void AfterMagicEffectProxy::removeAfterMagicEffectFromField(IAfterMagicEffect& effect) {
    remove(effect);
}

void DebrisProxy::addDebrisToField(IDebris& debris) {
    placeOnLayer(debris);
}

void DebrisProxy::removeDebrisFromField(IDebris& debris) {
    remove(debris);
}

void ParticleProxy::createParticle(const CreateParticle& request) const {
    // The emitter is just announced here; addParticleToField is what starts and lists it.
    if (const auto emitter = XMLassets::getParticle(request.id))
        postNotification(ADD_PARTICLE_ON_FIELD, {.p = emitter, .d = request});
}

void ParticleProxy::addParticleToField(GameParticle& particle) {
    constexpr double HEAD_START = 0.01;
    // An endless duration keeps the emitter running until it is removed.
    particle.start(HUGE_VAL);
    // Moves the emitter slightly past its start before the juggler takes over.
    particle.advanceTime(HEAD_START);
    engine::juggler().add(particle);
    placeIn(*pGameProxy.fieldContainer(), particle);
}

void ParticleProxy::removeParticleFromField(GameParticle& particle) {
    // Disposing of the emitter also takes it off the animation clock.
    if (const auto removed = unlist(particle)) removed->removeFromParent(true);
}

} // namespace game
