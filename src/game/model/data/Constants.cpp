/*
 * Translates between typed words and their spelling in the data files. Each set has one list of
 * spellings, and an enumerator's number is its index there; toText indexes the list and fromText
 * searches it. The order of a list and of its enumeration must therefore change together.
 */
#include "game/model/data/Constants.h"

#include <algorithm>
#include <array>

namespace game::Constants {
namespace {

// The array takes its length from the arguments, so it has no blank entries at the end that an
// empty text could match.
template <class... Texts>
constexpr auto spelt(Texts... texts) {
    return std::array<std::string_view, sizeof...(Texts)>{texts...};
}

// Each list is in the order of its enumeration.
constexpr auto spellings(ElementType) {
    // The parameter only selects the overload by its type; its value is not used.
    return spelt("", "unit", "tower", "ground", "air", "all", "armored", "shell");
}
constexpr auto spellings(TileState) {
    return spelt("", "free", "busy", "limit", "floor", "tower_moving");
}
constexpr auto spellings(TowerType) {
    return spelt("", "single", "multi");
}
constexpr auto spellings(ShootDirection) {
    return spelt("", "all", "mid");
}
constexpr auto spellings(Side) {
    return spelt("", "left", "hold_position", "right");
}
constexpr auto spellings(Direction) {
    // This set has no NONE and so no empty spelling: an unknown text becomes DIR_TOP.
    return spelt("dir_top", "dir_bottom", "dir_left", "dir_right");
}
constexpr auto spellings(UnitState) {
    return spelt("", "walk", "atack", "change_position", "prepere_atack");
}
constexpr auto spellings(GateState) {
    return spelt("", "gate_state_dark", "gate_state_light");
}
constexpr auto spellings(LevelState) {
    // Also without NONE, so an unknown text reads as LEVEL_STATE_AVAILABLE.
    return spelt("level_state_available", "level_state_future", "level_state_finished");
}
constexpr auto spellings(BaseTowerState) {
    return spelt("", "base_tower_state_good", "base_tower_state_middle", "base_tower_state_bad");
}
constexpr auto spellings(DecorType) {
    return spelt("", "simple", "hard");
}
constexpr auto spellings(AppState) {
    return spelt("", "app_state_gameplay", "app_state_loaded", "app_state_reseting", "app_state_main_menu",
                 "app_state_gate", "app_state_pause");
}
constexpr auto spellings(UpgradeKey) {
    return spelt("", "lvlAmount", "lvlLife", "costAmount", "costLife", "hp", "amount");
}

} // namespace

template <class Word>
std::string_view toText(Word word) {
    // STATE_ATACK is number 2 and gives "atack". A number beyond the list makes at() throw
    // std::out_of_range.
    return spellings(word).at(static_cast<std::size_t>(word));
}

template <class Word>
Word fromText(std::string_view text) {
    constexpr auto texts = spellings(Word{});
    const auto found = std::find(texts.begin(), texts.end(), text);
    // "tower" is found at index 2, which is ElementType::TOWER. The match is exact, including
    // case; anything else gives the enumerator numbered 0.
    return found == texts.end() ? Word{} : static_cast<Word>(found - texts.begin());
}

// The template bodies are visible only in this source file, so each set needs this pair of
// instantiations for other files to link. A new set needs its list of spellings above and a pair
// here. The type cannot be deduced from fromText's argument, so callers name it, as in
// fromText<Side>(text).
template std::string_view toText(ElementType);
template ElementType fromText(std::string_view);
template std::string_view toText(TileState);
template TileState fromText(std::string_view);
template std::string_view toText(TowerType);
template TowerType fromText(std::string_view);
template std::string_view toText(ShootDirection);
template ShootDirection fromText(std::string_view);
template std::string_view toText(Side);
template Side fromText(std::string_view);
template std::string_view toText(Direction);
template Direction fromText(std::string_view);
template std::string_view toText(UnitState);
template UnitState fromText(std::string_view);
template std::string_view toText(GateState);
template GateState fromText(std::string_view);
template std::string_view toText(LevelState);
template LevelState fromText(std::string_view);
template std::string_view toText(BaseTowerState);
template BaseTowerState fromText(std::string_view);
template std::string_view toText(DecorType);
template DecorType fromText(std::string_view);
template std::string_view toText(AppState);
template AppState fromText(std::string_view);
template std::string_view toText(UpgradeKey);
template UpgradeKey fromText(std::string_view);

} // namespace game::Constants
