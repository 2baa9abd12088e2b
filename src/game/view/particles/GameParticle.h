#pragma once

#include "engine/particles/ParticleSystem.h"

#include <memory>

namespace game {

class IViewElement;

/// A trail of particles that follows a field object, and lingers after it until its last particle has died.
class GameParticle : public engine::ParticleSystem {
public:
    using ParticleSystem::ParticleSystem;

    /// A trail that goes with its level leaves the animation clock, where its last particles would never die.
    void dispose() override {
        stop(/*clearParticles=*/true);
        ParticleSystem::dispose();
    }

    std::shared_ptr<IViewElement> target;
};

} // namespace game
