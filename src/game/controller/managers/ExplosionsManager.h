#pragma once

#include "game/Engine.h"

namespace game {

class ExplosionsProxy;
class IExplosion;
class ITower;
class Tile;
class TowersProxy;
class UnitsProxy;

/// Deals each explosion's damage, once: the player's explosions to the enemies on their tiles, the enemies' to the
/// towers.
class ExplosionsManager : public engine::Singleton<ExplosionsManager> {
public:
    ExplosionsManager();

    /// The explosion pass; called on every tick of play.
    void checkHitAnObject();

private:
    void strike(IExplosion& explosion);
    void strikeUnits(const Tile& tile, double damage);
    void strikeTower(ITower& tower, double damage);

    TowersProxy& _towersProxy;
    UnitsProxy& _unitsProxy;
    ExplosionsProxy& _explosionsProxy;
};

} // namespace game
