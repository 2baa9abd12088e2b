#pragma once

#include "game/model/data/Constants.h"
#include "game/model/vo/IVo.h"

#include <map>
#include <string>
#include <vector>

namespace game {

/// One level of a tower as the tower menu would sell it.
struct TowerLevelData {
    double hp = UNSET;
    double damage = UNSET;
    double atackRange = UNSET;
    double atackRate = UNSET;
    double value = UNSET;
    double gold = UNSET;
};

/// One kind of tower. Its life is not here: that comes from the upgrades the player has bought.
struct TowerVO : IVo {
    std::string id;
    int hp = 0;
    double atackRange = UNSET; ///< cells
    double atackRate = UNSET;  ///< seconds between two shots
    TowerType towerType = TowerType::NONE;
    ShootDirection shootDirection = ShootDirection::NONE;
    std::string shootEffectId;
    bool isNonTargeted = false;
    std::string sheelId;
    double damage = 0;
    std::string dieExplosionId;
    std::string debrisId;
    std::string afterHitEffectId;
    ElementType targetType = ElementType::NONE;
    double explosionRange = UNSET; ///< cells
    std::string slaveUnitId;       ///< a short id, such as "a_1_01"
    double slaveCd = UNSET;        ///< seconds

    // Towers are free to place, so the data fills none of these.
    std::map<int, TowerLevelData> dicUpgradeData;
    std::vector<double> arrPrices;
    std::map<std::string, double, std::less<>> dicPrices;
};

} // namespace game
