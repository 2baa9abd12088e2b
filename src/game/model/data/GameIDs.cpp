/*
 * Translates the short ids and layer numbers of the data files into class names and Layer values
 * through two constant tables. Unknown input gives an empty view or Layer::NONE and no exception,
 * so the caller has to check.
 */
#include "game/model/data/GameIDs.h"

#include <iterator>
#include <utility>

namespace game::GameIDs {
namespace {

constexpr std::pair<std::string_view, std::string_view> CLASS_BY_SHORT_ID[] = {
    {B_0, TOWER_BASE},          {B_1, TOWER_WALL},
    {B_2, TOWER_ARCHERY},       {B_3, TOWER_RIFLES},
    {B_4, TOWER_CANNON},        {B_5, TOWER_BALLISTA},
    {B_6, TOWER_DRAGON},        {E_1_01, UNIT_BRONTOSAURUS},
    {E_2_01, UNIT_GOBLIN},      {E_2_02, UNIT_ARCHER},
    {E_2_03, UNIT_KNIGHT},      {E_3_01, UNIT_ORC},
    {E_3_02, UNIT_RHINO},       {E_3_03, UNIT_OGR},
    {E_3_04, UNIT_SHAMAN},      {E_4_01, UNIT_CATAPULT},
    {E_4_02, UNIT_RAM},         {E_4_03, UNIT_BARREL},
    {E_5_01, UNIT_DRAGONRED},   {E_5_02, UNIT_BOMBER},
    {E_5_03, UNIT_BAT},         {E_6_01, UNIT_BOSS_SUMMONER},
    {E_6_02, UNIT_BOSS_KNIGHT}, {E_6_03, UNIT_BOSS_DRAGON},
    {A_1_01, UNIT_DRAGONGREEN}, {M_1, MAGIC_FREEZE},
    {M_2, MAGIC_FIRE},          {M_3, MAGIC_REPAIR},
};

// Indexed by the value of Layer, so the order must match the enum; the empty first entry stands
// for NONE.
constexpr std::string_view LAYER_NAMES[] = {
    "",
    "container_bg",
    "container_towers_and_elements",
    "container_units_1",
    "container_units_2",
    "container_units_3",
    "container_effects",
};

} // namespace

std::string_view getCorrectId(std::string_view id) {
    for (const auto& [shortId, className] : CLASS_BY_SHORT_ID)
        if (shortId == id) return className;
    return {};
}

Layer getCorrectContainerId(int id) {
    // With seven entries, 1 to 6 pass, while 0, 7 and negatives give NONE. std::ssize is signed,
    // so a negative id compares correctly.
    return id > 0 && id < std::ssize(LAYER_NAMES) ? static_cast<Layer>(id) : Layer::NONE;
}

std::string_view getContainerName(Layer layer) {
    return LAYER_NAMES[static_cast<int>(layer)];
}

} // namespace game::GameIDs
