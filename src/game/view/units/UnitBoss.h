#pragma once

#include "game/view/units/Unit.h"

namespace game {

/// What every boss has in common: nothing can harm it, it enters from a side of its own choosing, and after a while
/// of fighting it turns back for good.
class RoamingUnit : public Unit {
public:
    void create() override;

protected:
    using Unit::Unit;

    /// Counts the time spent fighting, and says whether the boss turned back just now.
    bool countDownToTurn(double step);
    bool hasTurnedBack() const { return state == Constants::STATE_CHANGE_POSITION; }

private:
    void switchSide();

    double _changePositionDelay = 0;
};

/// A giant that is all show: it goes through the motions of an attack but deals no damage, and it falls when the last
/// wave has.
class UnitBoss : public RoamingUnit {
public:
    void create() override;
    void onTick(double step) override;
    /// Only starts the animation.
    void atack(const std::optional<ShotParams>& params) override;

protected:
    using RoamingUnit::RoamingUnit;

    virtual void startAtack();

    /// The first frame of the attack animation; 0 when there is none.
    int atackFrameSelected = 0;
    int endAtackFrame = 0;

private:
    static constexpr double ATACK_DELAY = 2;

    void loopFrames();

    double _atackDelay = ATACK_DELAY;
};

/// A boss on foot, drawn lower than other units so that it seems to stand nearer.
class WalkingBoss : public UnitBoss {
public:
    void create() override;
    void updateParams() override { y += SINK; }

protected:
    using UnitBoss::UnitBoss;

private:
    static constexpr double SINK = 30;
};

class UnitBossKnight : public WalkingBoss {
public:
    void create() override;
};

/// Conjures while anything flies, and otherwise stamps hard enough to shake the field.
class UnitBossSummoner : public WalkingBoss {
public:
    UnitBossSummoner();

    void onTick(double step) override;

protected:
    void startAtack() override;
};

/// Crosses the sky without stopping, a rider on its back.
class UnitBossDragon : public UnitBoss {
public:
    void create() override;
    void resumePlayContent() override;

private:
    std::shared_ptr<MovieClip> _mcHead;
};

} // namespace game
