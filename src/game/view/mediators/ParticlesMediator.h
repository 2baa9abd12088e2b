#pragma once

#include "game/view/mediators/ViewElementsMediator.h"

#include <memory>

namespace game {

class GameParticle;

/// Ties emitters to the objects they follow, and removes a stopped emitter once its last particle has died.
class ParticlesMediator : public CollectionMediator<ParticlesMediator> {
public:
    static constexpr std::string_view NAME = "ParticlesMediator";

    void interests(Interests& on) override;

private:
    void tickTimer(double step) override;
    void stopParticle(const std::shared_ptr<GameParticle>& particle);

    SafeList<GameParticle> _arrDestroyedParticles;
};

} // namespace game
