#pragma once

#include "game/view/debris/IDebris.h"

namespace game {

class DroppingObject;

/// The base of every debris kind. Its pictures are separate pieces, and it throws the first few of them.
class Debris : public IDebris {
public:
    void create() override;
    void onTick(double step) override;
    void setDebrisVO(const DebrisVO* record) override;

protected:
    void onDestroy() override { _arrDebris.clear(); }

private:
    std::vector<std::shared_ptr<DroppingObject>> _arrDebris;
};

class DebrisUnitGoblin : public Debris {};
class DebrisUnitArcher : public Debris {};
class DebrisUnitOrc : public Debris {};
class DebrisUnitBronto : public Debris {};
class DebrisUnitShaman : public Debris {};
class DebrisUnitKnight : public Debris {};
class DebrisUnitOgr : public Debris {};
class DebrisUnitDragon : public Debris {};
class DebrisTowerWhite : public Debris {};
class DebrisTowerRed : public Debris {};
class DebrisTowerBeige : public Debris {};
class DebrisTowerPurple : public Debris {};
class DebrisTowerGrey : public Debris {};
class DebrisTowerOrange : public Debris {};
class DebrisTowerBlue : public Debris {};

} // namespace game
