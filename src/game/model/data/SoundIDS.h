/*
 * Ties roles in the game to the names of sound assets, so that code which wants a sound names its
 * role and an asset is exchanged in one place. Each constant is a view of a string literal, which
 * lasts for the whole run, so these ids can be copied and stored freely. A SoundId owns no text:
 * one made from a temporary string would dangle. The compiler catches a misspelt constant, but not
 * a misspelt asset name in the quotes.
 */
#pragma once

#include <string_view>
#include <vector>

namespace game {

/// The name under which the sound library holds a sound.
using SoundId = std::string_view;

/// Alternatives for one occasion, of which one is drawn at random.
using SoundList = std::vector<SoundId>;

/// Every sound of the game by its role.
namespace SoundIDS {

inline constexpr SoundId SOUND_TOWER_CANNON = "AssetSound01";
inline constexpr SoundId SOUND_TOWER_BALLISTA = "AssetSound02";
inline constexpr SoundId SOUND_TOWER_RIFLES = "AssetSound03";
inline constexpr SoundId SOUND_TOWER_ARROWS = "AssetSound04";
// The numbers skip from 04 to 06 here, and later from 34 to 36, so an asset's name can't be worked
// out from a constant's position in the list.
inline constexpr SoundId SOUND_PUT_TOWER_ON_TOWER = "AssetSound06";
inline constexpr SoundId SOUND_TAKE_TOWER = "AssetSound07";
inline constexpr SoundId SOUND_EXP_FIREBALL = "AssetSound08";
inline constexpr SoundId SOUND_PUT_TOWER_ON_GROUND = "AssetSound09";
inline constexpr SoundId SOUND_MAGIC_FREEZE = "AssetSound10";
inline constexpr SoundId SOUND_MAGIC_FIRE = "AssetSound11";
inline constexpr SoundId SOUND_VICTORY = "AssetSound12";
inline constexpr SoundId SOUND_DEFEAT = "AssetSound13";
inline constexpr SoundId SOUND_MAGIC_REPAIR = "AssetSound14";
// Roles that end in a digit are separate ids with an asset each; a caller that wants variety has
// to gather them in a SoundList itself.
inline constexpr SoundId SOUND_SHOOT_IN_ROCK1 = "AssetSound15";
inline constexpr SoundId SOUND_SHOOT_IN_ROCK2 = "AssetSound16";
inline constexpr SoundId SOUND_GOBLIN_KNIGHT_ATACK = "AssetSound17";
inline constexpr SoundId SOUND_GOBLIN_ARCHER_ATACK = "AssetSound18";
inline constexpr SoundId SOUND_DRAGON_ATACK = "AssetSound19";
inline constexpr SoundId SOUND_CATAPULT = "AssetSound20";
inline constexpr SoundId SOUND_ORK_SHAMAN = "AssetSound21";
inline constexpr SoundId SOUND_ORK_KNIGHT1 = "AssetSound22";
inline constexpr SoundId SOUND_ORK_KNIGHT2 = "AssetSound23";
inline constexpr SoundId SOUND_ORK_SOLDIER = "AssetSound24";
inline constexpr SoundId SOUND_ORK_RAM = "AssetSound25";
inline constexpr SoundId SOUND_BOBMER = "AssetSound26";
inline constexpr SoundId SOUND_BRONTOSAUR1 = "AssetSound27";
inline constexpr SoundId SOUND_BRONTOSAUR2 = "AssetSound28";
inline constexpr SoundId SOUND_BRONTOSAUR3 = "AssetSound29";
inline constexpr SoundId SOUND_GOBLIN_SOLDIER = "AssetSound30";
inline constexpr SoundId SOUND_UNIT_BAT = "AssetSound31";
inline constexpr SoundId SOUND_UNIT_BARREL = "AssetSound32";
inline constexpr SoundId SOUND_ORK_ARCHER = "AssetSound33";
inline constexpr SoundId SOUND_CLICK = "AssetSound34";
inline constexpr SoundId SOUND_BUY = "AssetSound36";
inline constexpr SoundId SOUND_DECOR_CREW = "AssetSound37";
inline constexpr SoundId SOUND_DECOR_ETI = "AssetSound38";
inline constexpr SoundId SOUND_DECOR_TURTLE = "AssetSound39";
inline constexpr SoundId SOUND_DECOR_PYRAMID = "AssetSound40";
inline constexpr SoundId SOUND_DECOR_ARROW = "AssetSound41";
inline constexpr SoundId SOUND_DIE_BIG_ORK = "AssetSound42";
inline constexpr SoundId SOUND_DIE_BRONTOSAURUS = "AssetSound43";
inline constexpr SoundId SOUND_DIE_DRAGON = "AssetSound44";
inline constexpr SoundId SOUND_DIE_SMALL_GOBLIN = "AssetSound45";
inline constexpr SoundId SOUND_DECOR_SNOW_MAN = "AssetSound46";
inline constexpr SoundId SOUND_DECOR_SHEEP = "AssetSound47";

// Music shares the type SoundId with the effects, so the compiler won't notice when one is passed
// in place of the other.
inline constexpr SoundId MUSIC_MENU = "AssetMusicMenu";
inline constexpr SoundId MUSIC_GAME = "AssetMusicGame";

} // namespace SoundIDS

} // namespace game
