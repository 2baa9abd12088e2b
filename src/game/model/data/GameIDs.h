/*
 * Fixes the vocabulary that links the data files to the code: short ids, class names and numbered
 * display layers. A short id read from a file goes through getCorrectId to become a class name,
 * and a layer number goes through getCorrectContainerId to become a Layer, whose name
 * getContainerName supplies. The constants are inline, so all source files share one copy of each.
 */
#pragma once

#include "game/model/data/Constants.h"

#include <string_view>

namespace game {

/// The display layers of the field, back to front, numbered as `containerId` is in the data files.
enum class Layer {
    // Has the value 0, which leaves 1 to 6 for the real layers. LAYER_NAMES in GameIDs.cpp is
    // indexed by these values: a layer inserted here needs its name at the same position there,
    // and it shifts the numbers of those after it.
    NONE,
    CONTAINER_BG,
    CONTAINER_TOWERS_AND_ELEMENTS,
    CONTAINER_UNITS_1,
    CONTAINER_UNITS_2,
    CONTAINER_UNITS_3,
    CONTAINER_EFFECTS,
};

/// The short ids of the data files and the class names they stand for.
namespace GameIDs {

// These are char arrays, so == between two of them compares addresses. Make one side a
// std::string_view, as getCorrectId does, to compare the text.
inline constexpr char B_0[] = "b_0";
inline constexpr char B_1[] = "b_1";
inline constexpr char B_2[] = "b_2";
inline constexpr char B_3[] = "b_3";
inline constexpr char B_4[] = "b_4";
inline constexpr char B_5[] = "b_5";
inline constexpr char B_6[] = "b_6";
inline constexpr char E_1_01[] = "e_1_01";
inline constexpr char E_2_01[] = "e_2_01";
inline constexpr char E_2_02[] = "e_2_02";
inline constexpr char E_2_03[] = "e_2_03";
inline constexpr char E_3_01[] = "e_3_01";
inline constexpr char E_3_02[] = "e_3_02";
inline constexpr char E_3_03[] = "e_3_03";
inline constexpr char E_3_04[] = "e_3_04";
inline constexpr char E_4_01[] = "e_4_01";
inline constexpr char E_4_02[] = "e_4_02";
inline constexpr char E_4_03[] = "e_4_03";
inline constexpr char E_4_04[] = "e_4_04";
inline constexpr char E_5_01[] = "e_5_01";
inline constexpr char E_5_02[] = "e_5_02";
inline constexpr char E_5_03[] = "e_5_03";
inline constexpr char E_6_01[] = "e_6_01";
inline constexpr char E_6_02[] = "e_6_02";
inline constexpr char E_6_03[] = "e_6_03";
inline constexpr char A_1_01[] = "a_1_01";
inline constexpr char M_1[] = "m_1";
inline constexpr char M_2[] = "m_2";
inline constexpr char M_3[] = "m_3";

// The views that getCorrectId returns point into these arrays, which last for the whole run, so
// they may be kept without a copy.
inline constexpr char TOWER_BASE[] = "TowerBase";
inline constexpr char TOWER_WALL[] = "TowerWall";
inline constexpr char TOWER_ARCHERY[] = "TowerArchery";
inline constexpr char TOWER_RIFLES[] = "TowerRifles";
inline constexpr char TOWER_CANNON[] = "TowerCannon";
inline constexpr char TOWER_BALLISTA[] = "TowerBallista";
inline constexpr char TOWER_DRAGON[] = "TowerDragon";

inline constexpr char UNIT_BRONTOSAURUS[] = "UnitBrontosaurus";
inline constexpr char UNIT_GOBLIN[] = "UnitGoblin";
inline constexpr char UNIT_ARCHER[] = "UnitArcher";
inline constexpr char UNIT_KNIGHT[] = "UnitKnight";
inline constexpr char UNIT_ORC[] = "UnitOrc";
inline constexpr char UNIT_RHINO[] = "UnitRhino";
inline constexpr char UNIT_OGR[] = "UnitOgr";
inline constexpr char UNIT_SHAMAN[] = "UnitShaman";
inline constexpr char UNIT_CATAPULT[] = "UnitCatapult";
inline constexpr char UNIT_RAM[] = "UnitRam";
inline constexpr char UNIT_BARREL[] = "UnitBarrel";
inline constexpr char UNIT_DRAGONRED[] = "UnitDragonRed";
inline constexpr char UNIT_BOMBER[] = "UnitBomber";
inline constexpr char UNIT_BAT[] = "UnitBat";
inline constexpr char UNIT_BOSS_SUMMONER[] = "UnitBossSummoner";
inline constexpr char UNIT_BOSS_KNIGHT[] = "UnitBossKnight";
inline constexpr char UNIT_BOSS_DRAGON[] = "UnitBossDragon";
inline constexpr char UNIT_BOSS_ORKTANK[] = "UnitBossOrkTank";
inline constexpr char UNIT_DRAGONGREEN[] = "UnitDragonGreen";

inline constexpr char MAGIC_FREEZE[] = "MagicFreeze";
inline constexpr char MAGIC_FIRE[] = "MagicFire";
inline constexpr char MAGIC_REPAIR[] = "MagicRepair";

inline constexpr char AFTER_MAGIC_EFFECT_FIRE[] = "AfterMagicEffectFire";
inline constexpr char AFTER_MAGIC_EFFECT_FREEZE[] = "AfterMagicEffectFreeze";
inline constexpr char AFTER_MAGIC_EFFECT_REPAIR[] = "AfterMagicEffectRepair";

// `auto` keeps the type of the UpgradeKey constant, so the alias fits wherever the original does.
inline constexpr auto TOWER_UP_TYPE_AMOUNT = UpgradeKey::UPGRADE_LVL_AMOUNT;
inline constexpr auto TOWER_UP_TYPE_LIFE = UpgradeKey::UPGRADE_LVL_LIFE;

// Second names for the Layer values, without one for NONE. They are equal to the enumerators and
// of the same type, so both spellings can be mixed.
inline constexpr auto CONTAINER_BG = Layer::CONTAINER_BG;
inline constexpr auto CONTAINER_TOWERS_AND_ELEMENTS = Layer::CONTAINER_TOWERS_AND_ELEMENTS;
inline constexpr auto CONTAINER_UNITS_1 = Layer::CONTAINER_UNITS_1;
inline constexpr auto CONTAINER_UNITS_2 = Layer::CONTAINER_UNITS_2;
inline constexpr auto CONTAINER_UNITS_3 = Layer::CONTAINER_UNITS_3;
inline constexpr auto CONTAINER_EFFECTS = Layer::CONTAINER_EFFECTS;

/// The class name that a short id stands for; empty for any other text.
std::string_view getCorrectId(std::string_view id);

/// The layer numbered 1 to 6; NONE for any other number.
Layer getCorrectContainerId(int id);

/// "container_bg" and so on; empty for NONE.
std::string_view getContainerName(Layer layer);

} // namespace GameIDs
} // namespace game
