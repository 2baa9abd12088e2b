#pragma once

#include "game/model/vo/UnitVO.h"
#include "game/view/ViewElement.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class ISubUnit;
class ITower;

/// A creature on the field, enemy or ally, or a rider on one. Its position is its middle, and `scaleX` is -1 while it
/// faces left. It neither walks nor picks targets by itself: the managers do that, and it attacks what `target` holds.
class IUnit : public ViewElement {
public:
    const UnitVO* unitVO() const { return _unitVO; }
    /// Copies the record's values. Must come before the unit first reaches the stage.
    virtual void setUnitVO(const UnitVO* record) = 0;

    double hp() const { return _hp; }
    virtual void setHp(double value) { _hp = value; }
    /// Takes blows while above 0.
    double armor() const { return _armor; }
    virtual void setArmor(double value) { _armor = value; }

    bool isFrozen() const { return _isFrozen; }
    virtual void setIsFrozen(bool value) = 0;

    Tile* currentTile() const { return _currentTile; }
    void setCurrentTile(Tile* tile) {
        if (tile != _currentTile) isTileChanhed = true;
        _currentTile = tile;
    }
    /// Empty until the unit has stood on a tile.
    std::string_view currTileId() const;

    virtual void stopShoot() { target.reset(); }
    virtual void freeze(double time) = 0;
    virtual void setFire(double fireDamage, double time) = 0;
    virtual void stopPlayContent() = 0;
    /// Does nothing while the unit is frozen.
    virtual void resumePlayContent() = 0;
    /// The unit was put back on the floor at its side.
    virtual void updateParams() {}

    /// Also lets go of its targets, which may be aiming back at it.
    void dispose() override {
        target.reset();
        farTarget.reset();
        arrTowersToSearch.clear();
        _currentTile = nullptr;
        ViewElement::dispose();
    }

    UnitState state{};
    Side from{};
    /// Reach in cells.
    double atackRange = UNSET;
    /// Cells a second.
    double moveSpeed = UNSET;
    ElementType type{};
    /// A shell, "melee", or the explosion of a unit that blows itself up.
    std::string sheelId;
    double damage = UNSET;
    /// The first frame of the attack loop.
    int prepareAtackFrame = 0;
    /// The blow or shot comes two frames before this one.
    int atackFrame = 0;
    std::string subUnitId;
    std::string debrisId;
    std::string afterHitEffectId;
    Team team{};
    std::shared_ptr<IViewElement> target;
    /// What a flyer is heading for.
    std::shared_ptr<IViewElement> farTarget;
    /// Keep the flight from changing x, or y.
    bool isXLimit = false;
    bool isYLimit = false;
    /// The rider; SubUnitsProxy owns it.
    std::weak_ptr<ISubUnit> subUnit;
    /// Cleared away with its level, so its death leaves nothing behind.
    bool isOutOfStage = false;
    /// Held while towers shift.
    bool isCantMove = false;
    double showHealthBarTime = 0;
    bool isBoss = false;
    ResourceAmount priceData;
    /// 1 draws the health bar at half size, 2 at 0.7.
    int healthBarNum = 0;
    /// `sheelId` as it was at creation, unless a rider has overwritten it.
    std::string atackType;
    /// Never flies to a far target.
    bool isNonTargeted = false;
    bool isFired = false;
    bool isKilledByTower = false;
    SoundList arrSoundsAtack;
    SoundList arrSoundsDie;
    /// Where the ice is drawn; freeze() sets it.
    Point pMagicEffectPosition;
    /// `arrTowersToSearch` must be rebuilt.
    bool isTileChanhed = false;
    std::vector<std::shared_ptr<ITower>> arrTowersToSearch;
    /// The last measured distance to the far target.
    double distToTarget = UNSET;
    Point startPos;

protected:
    const UnitVO* _unitVO = nullptr;
    double _hp = UNSET;
    double _armor = UNSET;
    bool _isFrozen = false;

private:
    Tile* _currentTile = nullptr;
};

} // namespace game
