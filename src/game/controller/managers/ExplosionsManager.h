#pragma once

#include "game/Engine.h"

namespace game {

class ExplosionsProxy;
class IExplosion;
class ITower;
class TowersProxy;

/// Deals each explosion's damage, once: the player's explosions to the enemies on their tiles, the enemies' to the
/// towers.
class ExplosionsManager : public engine::Singleton<ExplosionsManager> {
public:
    ExplosionsManager();

    /// The explosion pass; called on every tick of play.
    void checkHitAnObject();

private:
    void strike(IExplosion& explosion);
    void strikeTower(ITower& tower, double damage);

    TowersProxy& _towersProxy;
    ExplosionsProxy& _explosionsProxy;
};

} // namespace game
