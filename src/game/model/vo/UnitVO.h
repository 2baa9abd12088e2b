#pragma once

#include "game/model/data/GameIDs.h"
#include "game/model/vo/IVo.h"

#include <string>
#include <vector>

namespace game {

struct ResourceAmount {
    std::string id;
    double value = UNSET;
};

/// One kind of enemy, ally or rider.
struct UnitVO : IVo {
    static constexpr double MELEE_RANGE = 0.8;

    std::string id;
    double hp = UNSET;
    double armor = UNSET;
    double moveSpeed = UNSET; ///< cells a second
    ElementType type = ElementType::NONE;
    std::string sheelId; ///< "melee", a shell, or the explosion of a unit that blows itself up
    std::string sheelAdditionallyId;
    double damage = UNSET;
    double damageAdditionally = UNSET;
    int prepareAtackFrame = 0; ///< counted from 1
    int healthBarNum = 0;
    int atackFrame = 0; ///< counted from 1
    std::string debrisId;
    std::string afterHitEffectId;
    Team team = Team::NONE;
    std::string subUnitId;
    std::string deadExplosionId;
    ResourceAmount priceData; ///< the reward for its death
    Layer containerId = Layer::NONE;
    std::vector<ResourceAmount> arrResources;

    /// In cells. The data writes 0 for a unit that fights hand to hand.
    double atackRange() const { return _atackRange; }
    void setAtackRange(double cells) { _atackRange = cells == 0 ? MELEE_RANGE : cells; }

private:
    double _atackRange = UNSET;
};

/// What a rider needs of a UnitVO.
struct SubUnitVO : IVo {
    std::string id;
    double atackRange = UNSET;
    std::string sheelId;
    double damage = UNSET;
    int prepareAtackFrame = 0;
    int atackFrame = 0;
    Team team = Team::NONE;
    Layer containerId = Layer::NONE;
};

} // namespace game
