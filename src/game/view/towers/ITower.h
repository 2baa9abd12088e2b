#pragma once

#include "game/model/vo/ShotParams.h"
#include "game/view/ViewElement.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

class IHealthBar;
class IRoofTower;
struct UpgradeValues;
struct TowerVO;

/// A storey that the player stacks on the grid. Its position is its top left corner.
class ITower : public ViewElement {
public:
    const TowerVO* towerVO() const { return _towerVO; }
    /// Copies the record's combat values. Must come before the tower first reaches the stage.
    virtual void setTowerVO(const TowerVO* record) = 0;

    double hp() const { return _hp; }
    /// Whoever brings the health to 0 or below removes the tower.
    virtual void setHp(double value) = 0;

    const std::shared_ptr<IViewElement>& target() const { return _target; }
    /// Only fills an empty slot: call stopShoot() first to retarget.
    void setTarget(std::shared_ptr<IViewElement> value) {
        if (!_target) _target = std::move(value);
    }
    void stopShoot() { _target.reset(); }

    const std::vector<Tile*>& arrTiles() const { return _arrTiles; }
    void setArrTiles(std::vector<Tile*> tiles) {
        _arrTiles = std::move(tiles);
        currTile = _arrTiles.empty() ? nullptr : _arrTiles.front();
    }

    const std::shared_ptr<IHealthBar>& healthBar() const { return _healthBar; }
    /// Also moves the bar to its place on the tower.
    virtual void setHealthBar(std::shared_ptr<IHealthBar> bar) = 0;

    /// Fires at the tower's target if the cooldown allows and the tower stands on its tile.
    virtual void shoot(const std::optional<ShotParams>& params = {}) = 0;
    virtual void resetCallDown() = 0;
    /// Gives the tower the full health of its kind's current upgrade.
    virtual void upgrade(const UpgradeValues& data) = 0;
    virtual void pauseFires(bool pause) = 0;
    /// One of the tower's shells has hit a unit.
    virtual void checkWithShellParams() {}

    /// Also lets go of its target, which may be aiming back at it.
    void dispose() override {
        stopShoot();
        setArrTiles({});
        ViewElement::dispose();
    }

    Tile* currTile = nullptr;
    /// Reach in cells. Not a number for a tower that never aims.
    double atackRange = UNSET;
    /// Seconds between shots.
    double atackRate = UNSET;
    TowerType towerType{};
    ShootDirection shootDirection{};
    std::string shootEffectId;
    bool isNonTargeted = false;
    /// The cooldown that each shot restarts.
    double startTime = UNSET;
    std::string sheelId;
    double damage = 0;
    std::string dieExplosionId;
    std::string debrisId;
    ElementType targetType{};
    /// Where a carried tower flies back to when it is refused.
    Point startPos;
    bool isOnTile = false;
    bool isMoving = false;
    int maxHealth = 0;
    bool isAirPlatform = false;
    bool removedBySell = false;
    int towerLevel = 0;
    bool cantSell = false;
    /// The mine tower's limit of mines on the field; none while it is unset.
    double value = UNSET;
    /// RoofTowerProxy owns the roof.
    std::weak_ptr<IRoofTower> roofTower;
    bool movedFromTile = false;
    /// Being settled onto its tile; it does not fall meanwhile.
    bool positionCorrecting = false;
    /// Above 0, the blast radius in cells of this tower's shells.
    double explosionRange = UNSET;
    /// Seconds until the tower's allied unit comes out.
    double slaveCd = UNSET;
    std::string slaveUnitId;
    bool inHand = false;
    bool isNeedForDropEffect = false;
    /// Seconds left before a released tower is set on a tile.
    double returnDelay = 0;
    /// A carried tower has left the cell around its start point.
    bool isOutOfDist = false;
    bool isStartTower = false;

protected:
    const TowerVO* _towerVO = nullptr;
    double _hp = 0;
    std::shared_ptr<IHealthBar> _healthBar;

private:
    std::shared_ptr<IViewElement> _target;
    std::vector<Tile*> _arrTiles;
};

} // namespace game
