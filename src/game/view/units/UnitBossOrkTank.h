#pragma once

#include "game/view/units/UnitBoss.h"

namespace game {

/// The one boss that does harm: it fires a cannon and rockets on timers of their own. It pays no heed to the waves and
/// stays until its level is torn down.
class UnitBossOrkTank : public RoamingUnit {
public:
    UnitBossOrkTank();

    void create() override;
    void onTick(double step) override;

private:
    static constexpr double CD_CANNON = 2;
    static constexpr double CD_ROCKET = 3;

    void atackCannon();
    void atackRocket(double step);

    std::shared_ptr<MovieClip> _whellBig;
    std::shared_ptr<MovieClip> _whellSmall;
    std::shared_ptr<MovieClip> _cannon;
    std::shared_ptr<MovieClip> _rocket;
    double _cannonDelay = CD_CANNON;
    double _rocketDelay = 1;
};

} // namespace game
