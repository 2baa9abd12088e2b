/*
 * Defines the explosion kinds, which share one build, one fading of damage and one way off the
 * field, all in Explosion. The subclasses add no more than a sound to start with, except the ray,
 * which sets its group in its own create().
 */
#pragma once

#include "game/view/OneShot.h"
#include "game/view/explosions/IExplosion.h"

namespace game {

/// The base of every explosion kind.
class Explosion : public OneShot<IExplosion> {
public:
    void create() override;
    void updateDamage() override;

protected:
    void removeFromField() override;
    // Lets go of the target, which the shared pointer would otherwise keep alive.
    void onDestroy() override { forceTarget.reset(); }

private:
    // The cut made by each updateDamage() call; zero means that it is not yet worked out.
    double _perc = 0;
};

class ExplosionMagic : public Explosion {};
class ExplosionDieTower : public Explosion {};
class ExplosionBossAirShoot : public Explosion {};
class ExplosionAfterDeadSmall : public Explosion {};
class ExplosionAfterDeadBig : public Explosion {};
class ExplosionDropTower : public Explosion {};

class ExplosionCannon : public Explosion {
public:
    ExplosionCannon() { arrSoundsCreated = {SoundIDS::SOUND_UNIT_BARREL}; }
};

class ExplosionMine : public Explosion {
public:
    ExplosionMine() { arrSoundsCreated = {SoundIDS::SOUND_BOBMER}; }
};

class ExplosionUnitBat : public Explosion {
public:
    ExplosionUnitBat() { arrSoundsCreated = {SoundIDS::SOUND_UNIT_BAT}; }
};

/// Strikes nothing, whoever asked for it.
class ExplosionRay : public Explosion {
public:
    void create() override;
};

} // namespace game
