/*
 * A new emitter starts at its target's position, and the two are linked to each other. A removal
 * request only stops it and parks it in _arrDestroyedParticles, which the tick empties as the
 * emitters run out of particles.
 */
#include "game/view/mediators/ParticlesMediator.h"

#include "game/model/CombatProxies.h"
#include "game/view/mediators/ObjectMediators.h"
#include "game/view/particles/GameParticle.h"

namespace game {

void ParticlesMediator::interests(Interests& on) {
    on(ADD_PARTICLE_ON_FIELD, [](const AddParticle& body) {
        GameParticle& particle = *body.p;
        const auto& target = body.d.target;
        particle.emitterX = target->x;
        particle.emitterY = target->y;
        particle.target = target;
        target->gameParticle = body.p;
        registerMediator<ParticleMediator>(body.p);
        proxy<ParticleProxy>().addParticleToField(particle);
    });
    on(REMOVE_PARTICLE_FROM_FIELD, &ParticlesMediator::stopParticle);
    listenToTick(on);
}

void ParticlesMediator::stopParticle(const std::shared_ptr<GameParticle>& particle) {
    particle->stop();
    _arrDestroyedParticles.add(particle);
}

void ParticlesMediator::tickTimer(double /*step*/) {
    for (const auto& particle : _arrDestroyedParticles) {
        // Particles still alive keep a stopped emitter on the field until a later tick; removing
        // it at once would cut them short.
        if (particle->numParticles() > 0) continue;
        proxy<ParticleProxy>().removeParticleFromField(*particle);
        _arrDestroyedParticles.remove(particle.get());
    }
}

} // namespace game
