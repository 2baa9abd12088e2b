#pragma once

#include "game/view/units/Bow.h"
#include "game/view/units/Unit.h"

namespace game {

// These differ only in their records, pictures and traits.

class UnitBrontosaurus : public Unit {
public:
    UnitBrontosaurus();
};

class UnitGoblin : public Unit {
public:
    UnitGoblin();
};

class UnitKnight : public Unit {
public:
    UnitKnight();
};

class UnitOrc : public Unit {
public:
    UnitOrc();
};

class UnitOgr : public Unit {
public:
    UnitOgr();
};

class UnitRam : public Unit {
public:
    UnitRam();
};

class UnitBomber : public Unit {
public:
    UnitBomber();
};

/// Never attacks: it stands at a tower while its rider shoots.
class UnitRhino : public Unit {
public:
    UnitRhino();
};

/// Casts its fireballs from the tip of its staff.
class UnitShaman : public Unit {
public:
    UnitShaman();
    void onTick(double step) override;
};

/// Lets its rocks go from the top of its arm.
class UnitCatapult : public Unit {
public:
    UnitCatapult();
    void onTick(double step) override;
};

/// Shoots when its bow does, whatever frame its body shows.
class UnitArcher : public Unit {
public:
    UnitArcher();
    void create() override;
    void onTick(double step) override;
    void atack(const std::optional<ShotParams>& params) override;

private:
    Bow _bow;
};

/// Blows itself up against its first target, with the explosion that its record names as its shell.
class ExplodingUnit : public Unit {
public:
    void atack(const std::optional<ShotParams>& params) override;

protected:
    explicit ExplodingUnit(UnitTraits traits);

    virtual Point blastPoint() const = 0;
};

class UnitBarrel : public ExplodingUnit {
public:
    UnitBarrel();
    void create() override;

protected:
    Point blastPoint() const override;
};

class UnitBat : public ExplodingUnit {
public:
    UnitBat();

protected:
    Point blastPoint() const override;
};

} // namespace game
