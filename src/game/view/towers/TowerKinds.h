#pragma once

#include "game/view/towers/Tower.h"

namespace game {

// These differ only in their records and pictures.
class TowerWall : public Tower {};
class TowerArchery : public Tower {};
class TowerRifles : public Tower {};
class TowerCannon : public Tower {};
class TowerBallista : public Tower {};
class TowerMagic : public Tower {};
class TowerRepair : public Tower {};

/// The king's storey, which must outlive the level. The king flinches when it is hit and cheers when it is repaired,
/// and every change of its health raises BASE_TOWER_HP_CHANGED.
class TowerBase : public Tower {
public:
    void create() override;
    void onTick(double step) override;
    void setHp(double newHp) override;
    void pauseFires(bool pause) override;

    /// Made on the first tick.
    std::shared_ptr<MovieClip> king;
};

/// Does not shoot, but keeps one allied dragon on the field.
class TowerDragon : public Tower {
public:
    void onTick(double step) override;

    /// The dragon clears this when it dies, which starts the countdown to the next.
    bool isDragonExists = false;

protected:
    void onDestroy() override;

private:
    void createSlave();
};

/// Throws mines to its left and right in turn, until `value` of them lie on the field.
class TowerMines : public Tower {
public:
    void shoot(const std::optional<ShotParams>& params = {}) override;
    void checkWithShellParams() override;

    /// How many mines it may have out at once.
    int targetsCount() const { return toInt(value); }

private:
    bool _sideLeft = false;
    int _minesOnField = 0;
};

class TowerRay : public Tower {
public:
    void create() override;
};

/// A floating ledge to build on. It never fights, burns or shows a health bar.
class AirPlatform : public Tower {
public:
    void create() override;
    void onTick(double /*step*/) override {}
    void shoot(const std::optional<ShotParams>& /*params*/ = {}) override {}

    /// The rocks that circle under it.
    std::shared_ptr<MovieClip> rocksMC;
    std::string_view rockiD;

protected:
    AirPlatform(std::string_view rockId, Point pivot, Point rocksPosition);

    void init() override {}
    void createFires() override {}
    void onDestroy() override { rocksMC.reset(); }

private:
    Point _pivot;
    Point _rocksPosition;
};

class AirPlatformSingle : public AirPlatform {
public:
    AirPlatformSingle() : AirPlatform("AssetRocksSingle", {20, 0}, {55, 75}) {}
};

class AirPlatformLeft : public AirPlatform {
public:
    AirPlatformLeft() : AirPlatform("AssetRocksLeft", {8, 0}, {25, 25}) {}
};

class AirPlatformRight : public AirPlatform {
public:
    AirPlatformRight() : AirPlatform("AssetRocksLeft", {5, 0}, {5, 25}) {}
};

class AirPlatformMiddle : public AirPlatform {
public:
    AirPlatformMiddle() : AirPlatform("AssetRocksMiddle", {4, 2}, {25, 25}) {}
};

} // namespace game
