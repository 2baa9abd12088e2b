#pragma once

#include <string_view>

namespace game {

/// The keys of the property sets that GameEvents carry.
struct PropsIDs {
    PropsIDs() = delete;

    static constexpr std::string_view ProtectedData = "protected_data";
    static constexpr std::string_view UPGRADE_TOWER_ID = "upgrade_tower_id";
    static constexpr std::string_view UPGRADE_TYPE = "upgrade_type";
    static constexpr std::string_view UPGRADE_LVL = "upgrade_lvl";
    static constexpr std::string_view BASE_TOWER_HP = "base_tower_hp";
    static constexpr std::string_view NATIVE_BTN = "native_btn";
};

} // namespace game
