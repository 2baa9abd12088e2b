#pragma once

#include "game/model/data/GameIDs.h"
#include "game/model/vo/IVo.h"
#include "game/model/vo/TowerVO.h"
#include "game/model/vo/UnitVO.h"

#include <string>

namespace game {

struct ShellVO : IVo {
    std::string id;
    double shellSpeed = UNSET;
    double shellLife = UNSET; ///< seconds; unset is no limit
    bool animated = false;
    int hp = 0;
    std::string afterHitEffectId; ///< an explosion when it contains "Explosion", else a hit effect
    Layer containerId = Layer::NONE;
};

struct ExplosionVO : IVo {
    std::string id;
    double range = UNSET;        ///< cells
    double joltingPower = UNSET; ///< pixels that the screen shakes by
    Layer containerId = Layer::NONE;
};

struct DebrisVO : IVo {
    std::string id;
    double power = UNSET; ///< upward strength of the throw
    double range = UNSET; ///< pixels of spread
    Layer containerId = Layer::NONE;
};

struct DecorVO : IVo {
    std::string id;
    DecorType type = DecorType::NONE;
    Layer containerId = Layer::NONE;
};

struct MagicsVO : IVo {
    std::string id;
    double value = UNSET;
    double radius = UNSET;       ///< cells
    double recoveryTime = UNSET; ///< seconds
    ElementType targetType = ElementType::NONE;
    double delayToUse = UNSET; ///< seconds
};

/// An effect is only a clip on a layer.
struct EffectVO : IVo {
    std::string id;
    Layer containerId = Layer::NONE;
};

struct ShootEffectsVO : EffectVO {};
struct AfterHitEffectVO : EffectVO {};
struct AfterMagicEffectVO : EffectVO {};

struct FullenVO : IVo {
    std::string id;
    double cd = UNSET; ///< seconds before the crater fades
};

struct ResourceVO : IVo {
    std::string id;
    double power = UNSET;
    double range = UNSET;
};

} // namespace game
