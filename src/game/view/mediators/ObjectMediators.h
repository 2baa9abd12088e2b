#pragma once

#include "engine/display/MovieClip.h"
#include "game/model/MediatorsRegistry.h"
#include "game/model/data/NotificationsConsts.h"
#include "game/view/IViewElement.h"
#include "game/view/magic/IMagic.h"
#include "game/view/mediators/ViewElementsMediator.h"
#include "game/view/subUnits/ISubUnit.h"
#include "game/view/towers/ITower.h"

#include <memory>
#include <string_view>
#include <utility>

// The mediators that each serve one live object. MediatorsRegistry makes them, and they tick after every collection
// mediator, so the rules of a tick see the objects where the last tick left them.

namespace game {

/// Gives the object a mediator of class `M`.
template <class M, class T>
void registerMediator(const std::shared_ptr<T>& object) {
    MediatorsRegistry::getInstance().addMediatorToRegister<M>(object);
}

/// Serves one object of contract `T` on every tick of play.
template <class T>
class ObjectMediator : public ViewElementsMediator {
public:
    ObjectMediator(std::shared_ptr<T> served, std::string_view mediatorName)
        : ViewElementsMediator(mediatorName), _object(std::move(served)) {}

    void interests(Interests& on) override { listenToTick(on); }

protected:
    T& object() const { return *_object; }

private:
    std::shared_ptr<T> _object;
};

/// Ticks its object.
template <class T = IViewElement>
class TickingMediator : public ObjectMediator<T> {
public:
    using ObjectMediator<T>::ObjectMediator;

protected:
    void tickTimer(double step) override { this->object().onTick(step); }
};

/// Ticks its object, and halts what it animates on the clock while the game is blocked.
template <class T = IViewElement>
class AnimatedMediator : public TickingMediator<T> {
public:
    using TickingMediator<T>::TickingMediator;

    void interests(Interests& on) override {
        this->listenToTick(on);
        on(BLOCK_GAME, &AnimatedMediator::block);
        on(UN_BLOCK_GAME, &AnimatedMediator::unblock);
    }

protected:
    virtual void block() {
        if (const auto& clip = this->object().content) clip->pause();
    }
    virtual void unblock() {
        if (const auto& clip = this->object().content) clip->play();
    }
};

struct ExplosionMediator : AnimatedMediator<> {
    static constexpr std::string_view NAME = "ExplosionMediator";
    using AnimatedMediator::AnimatedMediator;
};

struct ShellMediator : AnimatedMediator<> {
    static constexpr std::string_view NAME = "ShellMediator";
    using AnimatedMediator::AnimatedMediator;
};

struct ShootEffectsMediator : AnimatedMediator<> {
    static constexpr std::string_view NAME = "ShootEffectsMediator";
    using AnimatedMediator::AnimatedMediator;
};

struct AfterHitEffectMediator : AnimatedMediator<> {
    static constexpr std::string_view NAME = "AfterHitEffectMediator";
    using AnimatedMediator::AnimatedMediator;
};

struct AfterMagicEffectMediator : AnimatedMediator<> {
    static constexpr std::string_view NAME = "AfterMagicEffectMediator";
    using AnimatedMediator::AnimatedMediator;
};

struct FullenMediator : AnimatedMediator<> {
    static constexpr std::string_view NAME = "FullenMediator";
    using AnimatedMediator::AnimatedMediator;
};

struct ResourceMediator : TickingMediator<> {
    static constexpr std::string_view NAME = "ResourceMediator";
    using TickingMediator::TickingMediator;
};

struct MessageMediator : TickingMediator<> {
    static constexpr std::string_view NAME = "MessageMediator";
    using TickingMediator::TickingMediator;
};

/// Keeps an emitter on what it follows.
class ParticleMediator : public ObjectMediator<GameParticle> {
public:
    static constexpr std::string_view NAME = "ParticleMediator";
    using ObjectMediator::ObjectMediator;

private:
    void tickTimer(double step) override;
};

/// Ends a burst of debris once its last piece is at rest.
class DebrisMediator : public ObjectMediator<IDebris> {
public:
    static constexpr std::string_view NAME = "DebrisMediator";
    using ObjectMediator::ObjectMediator;

private:
    void tickTimer(double step) override;
};

/// A decor that stood still before a pause stays still after it.
class DecorMediator : public AnimatedMediator<> {
public:
    static constexpr std::string_view NAME = "DecorMediator";
    using AnimatedMediator::AnimatedMediator;

private:
    void tickTimer(double step) override;
    void block() override;
    void unblock() override;

    bool _wasPlayed = false;
};

/// Gives a cast spell its rhythm: it may act after its record's delay, and then once a second.
class MagicMediator : public AnimatedMediator<IMagic> {
public:
    static constexpr std::string_view NAME = "MagicMediator";
    using AnimatedMediator::AnimatedMediator;

private:
    void tickTimer(double step) override;
};

class SubUnitMediator : public AnimatedMediator<ISubUnit> {
public:
    static constexpr std::string_view NAME = "SubUnitMediator";
    using AnimatedMediator::AnimatedMediator;

private:
    void block() override;
    void unblock() override;
};

/// Lets its tower fall into an empty tile below it.
class TowerMediator : public AnimatedMediator<ITower> {
public:
    static constexpr std::string_view NAME = "TowerMediator";
    using AnimatedMediator::AnimatedMediator;

private:
    void tickTimer(double step) override;
    void block() override;
    void unblock() override;
};

/// Holds its unit while towers shift and has it choose again when one has landed. It also removes a unit that has
/// blown itself up.
class UnitMediator : public AnimatedMediator<IUnit> {
public:
    static constexpr std::string_view NAME = "UnitMediator";
    using AnimatedMediator::AnimatedMediator;

    void interests(Interests& on) override;

private:
    void tickTimer(double step) override;
    void block() override;
    void unblock() override;
    void onTowerMoving();
    void onTowerLanded(const std::shared_ptr<ITower>& tower);
    void restartAttack();
    void countHoldDown(double step);

    bool _isNeedReTarget = false;
    /// Seconds that a held unit still waits.
    double _delay = 0;
};

} // namespace game
