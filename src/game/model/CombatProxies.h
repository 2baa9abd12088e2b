#pragma once

// The proxies of the short-lived objects of combat. A tear-down clears only shells and explosions; effects and debris
// are left to play out.

#include "game/model/FieldObjectsProxy.h"

namespace game {

class GameParticle;
class IAfterHitEffect;
class IAfterMagicEffect;
class IDebris;
class IExplosion;
class IShell;
class IShootEffects;
struct CreateParticle;

class ShellsProxy : public FieldObjectsProxy<IShell> {
public:
    static constexpr std::string_view NAME = "ShellsProxy";

    void addShellToField(IShell& shell);
    /// A shell that ends its own flight passes false: it destroys itself, and its end is silent.
    void removeShellFromField(IShell& shell, bool destroy = true);
    void removeAllShells();

    const SafeList<IShell>& arrSheelsOnField() const { return objects(); }
};

class ExplosionsProxy : public FieldObjectsProxy<IExplosion> {
public:
    static constexpr std::string_view NAME = "ExplosionsProxy";

    void addExplosionToField(IExplosion& explosion);
    void removeExplosionFromField(IExplosion& explosion);
    void removeAllExplosions();

    const SafeList<IExplosion>& arrExplosionsOnField() const { return objects(); }
};

class AfterHitEffectProxy : public FieldObjectsProxy<IAfterHitEffect> {
public:
    static constexpr std::string_view NAME = "AfterHitEffectProxy";

    void addAfterHitEffectToField(IAfterHitEffect& effect);
    void removeAfterHitEffectFromField(IAfterHitEffect& effect);

    const SafeList<IAfterHitEffect>& arrAfterHitEffectOnField() const { return objects(); }
};

class ShootEffectProxy : public FieldObjectsProxy<IShootEffects> {
public:
    static constexpr std::string_view NAME = "ShootEffectProxy";

    void addShootEffectsToField(IShootEffects& effect);
    void removeShootEffectsFromField(IShootEffects& effect);

    const SafeList<IShootEffects>& arrShootEffectsOnField() const { return objects(); }
};

class AfterMagicEffectProxy : public FieldObjectsProxy<IAfterMagicEffect> {
public:
    static constexpr std::string_view NAME = "AfterMagicEffectProxy";

    void addAfterMagicEffectToField(IAfterMagicEffect& effect);
    void removeAfterMagicEffectFromField(IAfterMagicEffect& effect);

    const SafeList<IAfterMagicEffect>& arrAfterMagicEffectOnField() const { return objects(); }
};

class DebrisProxy : public FieldObjectsProxy<IDebris> {
public:
    static constexpr std::string_view NAME = "DebrisProxy";

    void addDebrisToField(IDebris& debris);
    void removeDebrisFromField(IDebris& debris);

    const SafeList<IDebris>& arrDebrisOnField() const { return objects(); }
};

/// Rocket trails. An emitter runs on the engine's animation clock, not on the tick.
class ParticleProxy : public FieldObjectsProxy<GameParticle> {
public:
    static constexpr std::string_view NAME = "ParticleProxy";

    /// Does nothing for an id that names no emitter.
    void createParticle(const CreateParticle& request) const;
    void addParticleToField(GameParticle& particle);
    void removeParticleFromField(GameParticle& particle);

    const SafeList<GameParticle>& arrParticlesOnField() const { return objects(); }
};

} // namespace game
