#pragma once

#include "game/model/vo/ShotParams.h"
#include "game/view/Motion.h"
#include "game/view/subUnits/ISubUnit.h"
#include "game/view/units/Bow.h"

namespace game {

/// The base of riders: it keeps its seat on its carrier and attacks the targets that SubUnitsManager gives it. It
/// freezes with its carrier, cannot burn, and leaves nothing behind.
class SubUnit : public ISubUnit {
public:
    SubUnit() { needContent = true; }

    void create() override;
    void onTick(double step) override;

    void setUnitVO(const UnitVO* record) override;
    void setIsFrozen(bool value) override;
    void freeze(double /*time*/) override { setIsFrozen(true); }
    void setFire(double /*fireDamage*/, double /*time*/) override {}
    void stopPlayContent() override { playContent = false; }
    void resumePlayContent() override { playContent = !_isFrozen; }

    /// Both are called on every tick with a target, and strike when their moment has come.
    void atack(const std::optional<ShotParams>& params);
    void meleeAtack();

    /// The target stands at or to the right of it.
    bool isOnRight = false;
    /// The carrier's state on the last tick.
    UnitState strStateParentUnit{};

protected:
    void onDestroy() override { parentUnit.reset(); }

    virtual bool isAtAtackFrame() const { return frameStep == atackFrame - 2; }

private:
    void fight();
    bool mayStrike() const { return content && isAtAtackFrame() && state != Constants::STATE_ATACK; }

    bool _isFirstAtack = true;
};

/// The archer on the rhino's back. It shoots with its carrier's damage, and reaches whatever its carrier stops at.
class SubUnitArcher : public SubUnit {
public:
    void create() override;
    void onTick(double step) override;

protected:
    bool isAtAtackFrame() const override { return _bow.isReleasing(); }

private:
    Bow _bow;
    Bob _bob;
};

} // namespace game
