#pragma once

#include "game/view/shells/Shell.h"

namespace game {

class ShellMagic : public Shell {};

class ShellBullet : public Shell {
public:
    ShellBullet();
};

class ShellCannon : public Shell {
public:
    ShellCannon();
};

class ShellFireBall : public Shell {
public:
    ShellFireBall();
};

/// A jet of flame. It starts along the dragon's head, passes through what it hits, and lasts as long as its clip.
class ShellDragonFire : public Shell {
public:
    ShellDragonFire();

    void create() override;
    void onTick(double step) override;

protected:
    void checkShellLifeTime(double step) override { countLife(step); }
};

/// A flame that starts just ahead of the mouth rather than centred on it.
class DragonBreath : public ShellDragonFire {
public:
    void create() override;
};

class ShellDragonFireGreen : public DragonBreath {};
class ShellDragonFireRed : public DragonBreath {};

/// Is lobbed onto the ground beside its tower and lies there until something walks into it.
class ShellMine : public Shell {
public:
    void create() override;
    void fly() override;

protected:
    void checkShellLifeTime(double /*step*/) override { timeLeft = timeLeft || wasHit(); }

private:
    /// Where it lands.
    double _randX = 0;
    bool _isTweening = false;
};

/// A beam: a chain of flickering segments from its tower to its target. It is only for show, since no rule takes its
/// group.
class ShellRay : public Shell {
public:
    ShellRay() { needContent = false; }

    void create() override;
    void fly() override;

protected:
    void checkShellLifeTime(double step) override { countLife(step); }
    void vanish() override;
    void onDestroy() override;

private:
    void stretchToTarget();

    std::shared_ptr<Sprite> _rCont;
    std::vector<std::shared_ptr<MovieClip>> _arrRays;
    double _rayWidth = 0;
};

} // namespace game
