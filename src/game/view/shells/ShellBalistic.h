#pragma once

#include "game/view/shells/Shell.h"

namespace game {

/// A shell that flies an arc: a steady pull towards its aim point, on top of a toss upwards that gravity wears down.
/// The record's speed is that gravity. One that falls short lies on the ground until its life runs out.
class ShellBalistic : public Shell {
public:
    void create() override;
    void fly() override;

protected:
    void doAfterFloor() override;

private:
    double _g = 0;
    Point _startSpeed;
};

class ShellTowerArrow : public ShellBalistic {
public:
    ShellTowerArrow();
};

class ShellBallista : public ShellBalistic {
public:
    ShellBallista();
};

class ShellUnitArrow : public ShellBalistic {
public:
    ShellUnitArrow();
};

/// Tumbles through the air, then lies fizzing until its fuse has burnt down.
class ShellBomb : public ShellBalistic {
public:
    void create() override;
    void onTick(double step) override;

protected:
    void doAfterFloor() override {}

private:
    double _randRot = 0;
};

/// Bursts where it lands.
class ShellBossCannon : public ShellBalistic {
public:
    ShellBossCannon() { rotateToPath = false; }

    void onTick(double step) override;
};

/// Tumbles, and bursts where it lands.
class ShellRock : public ShellBalistic {
public:
    ShellRock();

    void create() override;
    void onTick(double step) override;

private:
    double _randRot = 0;
};

/// Climbs from the back of the tank and loops over onto its aim point; only then does it fly like the others.
class ShellRocket : public ShellBalistic {
public:
    void create() override;
    void fly() override;

protected:
    void doAfterFloor() override;

private:
    bool _hasRisen = false;
    std::optional<Point> _prewP;
};

} // namespace game
