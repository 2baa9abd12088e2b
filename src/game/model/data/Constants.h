/*
 * Defines the closed sets of words that the rules work with, the limits they share and the mark
 * for a missing number. The enumerations sit in the game namespace, and Constants repeats their
 * values under short names, so that rules can write Constants::TYPE_AIR without naming the set.
 * Enumerators get their numbers from their order, and the conversion to and from text uses those
 * numbers as indexes, so inserting or moving one calls for the same change in the list of
 * spellings.
 */
#pragma once

#include <cmath>
#include <limits>
#include <string_view>

namespace game {

/// A number that the data left out. It fails every comparison, which the rules rely on.
inline constexpr double UNSET = std::numeric_limits<double>::quiet_NaN();

// The way to test for UNSET: NaN is unequal even to itself, so value == UNSET is false for every
// value.
inline bool isSet(double value) {
    return !std::isnan(value);
}

/// What a unit is, and what a tower or a spell aims at.
enum class ElementType { NONE, UNIT, TOWER, TYPE_GROUND, TYPE_AIR, TYPE_ALL, TYPE_ARMORED, TYPE_SHELL };
// NONE comes first and is 0, so a value-initialized state is NONE, as is one read from an unknown
// word.
enum class TileState { NONE, STATE_FREE, STATE_BUSY, STATE_LIMIT, STATE_FLOOR, STATE_TOWER_MOVING };
enum class TowerType { NONE, TYPE_SINGLE, TYPE_MULTI };
enum class ShootDirection { NONE, SHOOT_DIR_ALL, SHOOT_DIR_MID };
// Decides where UnitsProxy sets a unit down: beyond the left or right edge of the screen, or, for
// HOLD_POSITION, at the element it was born in.
enum class Side { NONE, FROM_LEFT, HOLD_POSITION, FROM_RIGHT };
// Has no NONE: a value-initialized Direction is DIR_TOP, which cannot be told apart from one that
// was set on purpose.
enum class Direction { DIR_TOP, DIR_BOTTOM, DIR_LEFT, DIR_RIGHT };
// The files spell these without the "state_" prefix, as "walk" or "atack", unlike the gate and
// base tower states, whose prefix is part of the word.
enum class UnitState { NONE, STATE_WALK, STATE_ATACK, STATE_CHANGE_POSITION, STATE_PREPERE_ATACK };
enum class GateState { NONE, GATE_STATE_DARK, GATE_STATE_LIGHT };
// Has no NONE either, so a level whose state is missing or misspelt counts as available.
enum class LevelState { LEVEL_STATE_AVAILABLE, LEVEL_STATE_FUTURE, LEVEL_STATE_FINISHED };
enum class BaseTowerState { NONE, BASE_TOWER_STATE_GOOD, BASE_TOWER_STATE_MIDDLE, BASE_TOWER_STATE_BAD };
enum class DecorType { NONE, DECOR_TYPE_SIMPLE, DECOR_TYPE_HARD };

/// Whose attack something is. A hit counts only between different groups.
enum class ShellGroup { NONE, PLAYER, ENEMY, BEAM };

/// Numbered as in the data files.
enum class Team { NONE, ENEMY, ALLY };

enum class AppState {
    NONE,
    APP_STATE_GAMEPLAY,
    APP_STATE_LOADED,
    APP_STATE_RESETING,
    APP_STATE_MAIN_MENU,
    APP_STATE_GATE,
    APP_STATE_PAUSE,
};

// The two level keys name what can be bought and are the ones that setUpgrade and the price query
// of TowersProxy act on. The others only pick a field of the current step.
enum class UpgradeKey {
    NONE,
    UPGRADE_LVL_AMOUNT,
    UPGRADE_LVL_LIFE,
    UPGRADE_COST_AMOUNT,
    UPGRADE_COST_LIFE,
    UPGRADE_HP,
    UPGRADE_AMOUNT,
};

/// The vocabulary that the data files and the rules have in common. Words that form a closed set are typed, and
/// `toText` and `fromText` give their spelling in the files.
namespace Constants {

// An alias has the enumeration's type, not a number, so a word of one set cannot be compared with
// a word of another by mistake.
inline constexpr auto UNIT = ElementType::UNIT;
inline constexpr auto TOWER = ElementType::TOWER;
inline constexpr auto TYPE_GROUND = ElementType::TYPE_GROUND;
inline constexpr auto TYPE_AIR = ElementType::TYPE_AIR;
inline constexpr auto TYPE_ALL = ElementType::TYPE_ALL;
inline constexpr auto TYPE_ARMORED = ElementType::TYPE_ARMORED;
inline constexpr auto TYPE_SHELL = ElementType::TYPE_SHELL;

inline constexpr auto STATE_FREE = TileState::STATE_FREE;
inline constexpr auto STATE_BUSY = TileState::STATE_BUSY;
inline constexpr auto STATE_LIMIT = TileState::STATE_LIMIT;
inline constexpr auto STATE_FLOOR = TileState::STATE_FLOOR;
inline constexpr auto STATE_TOWER_MOVING = TileState::STATE_TOWER_MOVING;

inline constexpr auto TYPE_SINGLE = TowerType::TYPE_SINGLE;
inline constexpr auto TYPE_MULTI = TowerType::TYPE_MULTI;

inline constexpr auto SHOOT_DIR_ALL = ShootDirection::SHOOT_DIR_ALL;
inline constexpr auto SHOOT_DIR_MID = ShootDirection::SHOOT_DIR_MID;

// UnitsProxy handles each side by its own test, so a unit with Side::NONE keeps the x it had.
inline constexpr auto FROM_LEFT = Side::FROM_LEFT;
inline constexpr auto HOLD_POSITION = Side::HOLD_POSITION;
inline constexpr auto FROM_RIGHT = Side::FROM_RIGHT;

inline constexpr auto DIR_TOP = Direction::DIR_TOP;
inline constexpr auto DIR_BOTTOM = Direction::DIR_BOTTOM;
inline constexpr auto DIR_LEFT = Direction::DIR_LEFT;
inline constexpr auto DIR_RIGHT = Direction::DIR_RIGHT;

inline constexpr auto STATE_WALK = UnitState::STATE_WALK;
inline constexpr auto STATE_ATACK = UnitState::STATE_ATACK;
inline constexpr auto STATE_CHANGE_POSITION = UnitState::STATE_CHANGE_POSITION;
inline constexpr auto STATE_PREPERE_ATACK = UnitState::STATE_PREPERE_ATACK;

inline constexpr auto APP_STATE_GAMEPLAY = AppState::APP_STATE_GAMEPLAY;
inline constexpr auto APP_STATE_LOADED = AppState::APP_STATE_LOADED;
inline constexpr auto APP_STATE_RESETING = AppState::APP_STATE_RESETING;
inline constexpr auto APP_STATE_MAIN_MENU = AppState::APP_STATE_MAIN_MENU;
inline constexpr auto APP_STATE_GATE = AppState::APP_STATE_GATE;
inline constexpr auto APP_STATE_PAUSE = AppState::APP_STATE_PAUSE;

inline constexpr auto GATE_STATE_DARK = GateState::GATE_STATE_DARK;
inline constexpr auto GATE_STATE_LIGHT = GateState::GATE_STATE_LIGHT;

inline constexpr auto LEVEL_STATE_AVAILABLE = LevelState::LEVEL_STATE_AVAILABLE;
inline constexpr auto LEVEL_STATE_FUTURE = LevelState::LEVEL_STATE_FUTURE;
inline constexpr auto LEVEL_STATE_FINISHED = LevelState::LEVEL_STATE_FINISHED;

inline constexpr auto BASE_TOWER_STATE_GOOD = BaseTowerState::BASE_TOWER_STATE_GOOD;
inline constexpr auto BASE_TOWER_STATE_MIDDLE = BaseTowerState::BASE_TOWER_STATE_MIDDLE;
inline constexpr auto BASE_TOWER_STATE_BAD = BaseTowerState::BASE_TOWER_STATE_BAD;

// As compile-time constants these can serve as case labels, which TowersProxy uses to pick a field
// by key.
inline constexpr auto UPGRADE_LVL_AMOUNT = UpgradeKey::UPGRADE_LVL_AMOUNT;
inline constexpr auto UPGRADE_LVL_LIFE = UpgradeKey::UPGRADE_LVL_LIFE;
inline constexpr auto UPGRADE_COST_AMOUNT = UpgradeKey::UPGRADE_COST_AMOUNT;
inline constexpr auto UPGRADE_COST_LIFE = UpgradeKey::UPGRADE_COST_LIFE;
inline constexpr auto UPGRADE_HP = UpgradeKey::UPGRADE_HP;
inline constexpr auto UPGRADE_AMOUNT = UpgradeKey::UPGRADE_AMOUNT;

inline constexpr auto DECOR_TYPE_SIMPLE = DecorType::DECOR_TYPE_SIMPLE;
inline constexpr auto DECOR_TYPE_HARD = DecorType::DECOR_TYPE_HARD;

// These words are plain text without an enumeration, so toText and fromText do not cover them.
// Compare them through std::string or std::string_view: == between two character arrays compares
// addresses, not letters.
inline constexpr char TILE[] = "tile";
inline constexpr char ATACK_MELEE[] = "melee";
inline constexpr char RESOURCE_GOLD[] = "ResourceGold";
inline constexpr char RESOURCE_CRISTAL[] = "ResourceCristal";
inline constexpr char RESOURCE_ROCK[] = "ResourceRock";
inline constexpr char RESOURCE_TREE[] = "ResourceTree";
inline constexpr char PARTICLE_ROCKET[] = "particle_rocket";
inline constexpr char GAME_FONT[] = "MorrisModernC Regular";

// ShellGroup has no list of spellings, so toText and fromText cannot be used with it.
inline constexpr auto GROUP_PLAYER = ShellGroup::PLAYER;
inline constexpr auto GROUP_ENEMY = ShellGroup::ENEMY;
inline constexpr auto GROUP_BEAM = ShellGroup::BEAM;

// Team has no spellings either; its numbers are the link to the files, 1 for the enemy and 2 for
// an ally, so the order of its enumerators must stay.
inline constexpr auto TEAM_ENEMY = Team::ENEMY;
inline constexpr auto TEAM_ALLY = Team::ALLY;

inline constexpr int MAX_STARS = 3;
// Levels run from 0 to this one. TowersProxy caps each table with it: steps beyond 5 can be
// listed, but no level is raised to them.
inline constexpr int MAX_UPGRADE_LEVEL = 5;

/// The spelling of a word of one of the sets above; empty for NONE.
template <class Word>
std::string_view toText(Word word);

/// The word with this spelling, or the first of its set (NONE, where the set has one).
template <class Word>
Word fromText(std::string_view text);

} // namespace Constants
} // namespace game
