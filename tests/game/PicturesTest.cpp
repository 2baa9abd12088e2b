/*
 * Checks the shipped pictures against what the game's rules need from them. A table gives the
 * allowed number of frames for each name prefix, and further tests compare frame counts and sizes
 * with the unit records, since a picture of the wrong length or size changes how a fight goes. The
 * fixture starts a game and picks a slot, after which its helpers read frames from the shared
 * atlas. The last test needs no game and only adds up file sizes.
 */
#include "game/GameAtlasDepositary.h"
#include "game/model/Assets.h"
#include "game/model/Repositories.h"
#include "playtest/Player.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <sstream>

namespace game {
namespace {

/// Clips named `family` + each of `kinds`, and the frames that the rules ask of them.
struct PictureRule {
    // The kinds are separated by spaces, and each is appended to the family: "AssetTower" with
    // "Base" asks for "AssetTowerBase".
    std::string family, kinds;
    int leastFrames = 1;
    // A rule without numbers asks only that the picture exists, with 1 to 999 frames.
    int mostFrames = 999;
};

// One number after the kinds is a minimum alone; two equal numbers demand an exact count, such as
// 2, 2 for the buttons.
const PictureRule PICTURE_RULES[]{
    {"AssetTower", "Base Wall Archery Rifles Cannon Ballista Dragon Mines Ray Magic Repair Menu", 1, 1},
    {"Asset", "King", 40},
    {"Asset", "RoofTower", 6, 6},
    {"Asset", "FireBig CircleMagic Ceil GameBG1 GameBG2 GameBG3 GameFG1 GameFG2 GameFG3"},
    {"AssetHealthBar", "Tower Unit King", 1, 1},
    {"Asset", "BarTower BarUnit BarKing SymbolKing", 3, 3},

    {"AssetUnit", "Brontosaurus Goblin Archer Knight Orc Rhino Ogr Shaman Catapult Ram Barrel Bat Bomber", 3},
    {"AssetUnit", "DragonRed DragonGreen BossKnight BossDragon BossOrkTank"},
    {"AssetUnit", "BossSummoner", 97},
    {"Asset", "BowArcher RinoBowArcher", 18},
    {"Asset", "SubUnitArcher", 3},
    {"AssetDragon", "RedHead GreenHead", 6},
    {"AssetDragon", "RedWings GreenWings", 2},
    {"AssetBoss", "DragonHead DragonRider DragonWingLeft DragonWingRight TankWheelBig TankWheelSmall TankRocket"},
    {"AssetBoss", "TankCannon", 4},

    {"AssetShell", "Bullet Cannon FireBall Rock Bomb Magic Mine BossCannon Rocket Ray"},
    {"AssetShell", "TowerArrow Ballista UnitArrow", 2, 2},
    {"AssetShell", "DragonFire DragonFireRed DragonFireGreen", 2, 93},
    {"AssetExplosion", "Cannon Mine UnitBat Magic Ray BossAirShoot", 8},
    {"AssetExplosion", "DieTower DropTower AfterDeadSmall AfterDeadBig", 2},
    {"AssetShootEffect", "Rifle Cannon Mine Magic", 2},
    {"AssetAfterHitEffect", "Sparks InBody Fire", 2},
    {"AssetDebrisUnit", "Goblin Archer Orc Bronto Shaman Knight Ogr Dragon"},
    {"AssetDebrisTower", "White Red Beige Purple Grey Orange"},

    {"AssetIconMagic", "Fire Freeze Repair", 2, 2},
    {"AssetMagic", "Recharge", 32, 32},
    {"AssetMagic", "Fire Freeze Repair", 6, 36},
    {"AssetAfterMagicEffect", "Fire Freeze Repair"},

    {"AssetDecor", "Arrow IceMan Mashroom Skull Pyramid Snowman", 2},
    {"AssetDecor", "Sheep", 23},
    {"AssetDecor", "Bird", 18},
    {"AssetDecor", "Turtle", 51},
    {"AssetAirPlatform", "Single Left Right Middle"},
    {"AssetRocks", "Single Left Middle"},
    {"AssetFunnelBG", "1 2 3", 2},
    {"AssetResource", "Gold Cristal Rock Tree"},

    {"AssetButton",
     "GamePlay MoreGames GameScore Credits ReturnMainMenu Pellimor AppStore GooglePlay CloseSlot PopUpYes PopUpNo "
     "CloseUpgrades Simple BigMainMenu BigMoreGames RoundMainMenu RoundHelp RoundSound RoundMute Radio Arrow CloseHelp "
     "MainMenuBig ContinueBig RestartBig MoreGamesBig",
     2, 2},
    {"Asset", "UpButton StarFinish", 2, 2},
    {"Asset", "MapTowerMc BattleMarkerStars", 3, 3},
    {"Asset", "HelpPictures", 7, 7},
    {"Asset",
     "MainMenuBG BackSlot PopUpBack UpgradesBG MapBG Notification BattleMakerBg UpgradeTitle BGMoneyField "
     "UpgradeSlotMainBg UpgradeSlotBg BaseTowerHealth TowersAmountAll HealthSimbol AmountSimbol BackAmountTowers "
     "ChainBig ChainSmall BgUpgradeLine BoxUpgrade MoneyIcon GamePanelBG TowersSlotsBg TowerSlotBg SlotLock "
     "TowersAmountInGameSymbol HelpBG BgPopUpFail PopUpResoultBack Victory",
     1, 1},
    {"Btn", "Walk", 1, 1},
};

// Reading by words drops any run of spaces, so the string literals above may be split anywhere
// between two kinds.
std::vector<std::string> kindsIn(const std::string& list) {
    std::istringstream words(list);
    return {std::istream_iterator<std::string>(words), {}};
}

class PicturesTest : public testing::Test {
protected:
    PicturesTest() { _player.pickSlot(); }

    static std::vector<engine::TexturePtr> framesOf(const std::string& prefix) {
        return Assets::gameAtlasForms()->getTextures(prefix);
    }
    // Takes the id without "Asset", so "UnitGoblin" serves both here and as the key of the unit's
    // record.
    static int countOf(const std::string& id) { return static_cast<int>(framesOf("Asset" + id).size()); }
    static engine::Point sizeOf(const std::string& id) {
        // Only the first frame is measured, which is enough because the prefix test holds the
        // frames of a picture to one size. A missing picture makes at() throw instead of giving a
        // zero size.
        const auto first = framesOf("Asset" + id).at(0);
        return {first->width(), first->height()};
    }

private:
    playtest::Player _player;
};

TEST_F(PicturesTest, EveryPrefixGivesItsOwnFramesAndNoOthers) {
    for (const PictureRule& rule : PICTURE_RULES) {
        for (const auto& kind : kindsIn(rule.kinds)) {
            const auto prefix = rule.family + kind;
            SCOPED_TRACE(prefix);
            const auto frames = framesOf(prefix);
            EXPECT_GE(std::ssize(frames), rule.leastFrames);
            EXPECT_LE(std::ssize(frames), rule.mostFrames);
            for (std::size_t i = 0; i < frames.size(); ++i) {
                // Adding 10000 and cutting the first digit pads the index to four places: 12
                // becomes "10012" and then "0012". Frames must therefore be numbered from 0000
                // without gaps and returned in that order. It also catches a lookup that takes in
                // longer names, as "AssetShellDragonFire" is the beginning of
                // "AssetShellDragonFireRed" too.
                EXPECT_EQ(frames[i],
                          Assets::gameAtlasForms()->getTexture(prefix + std::to_string(10000 + i).substr(1)));
                // The frames of debris may differ in size from one another, so only their
                // numbering is checked.
                if (prefix.starts_with("AssetDebris")) continue;
                EXPECT_EQ(frames[i]->width(), frames[0]->width());
                EXPECT_EQ(frames[i]->height(), frames[0]->height());
            }
        }
    }
}

// A unit that never reaches its attack frame, or stands outside the bottom row, can stall a level.
TEST_F(PicturesTest, EveryUnitHasTheFramesAndSizeToFight) {
    for (const auto& kind : kindsIn("Brontosaurus Goblin Archer Knight Orc Rhino Ogr Shaman Catapult Ram Barrel Bat "
                                    "Bomber DragonRed DragonGreen BossKnight BossSummoner BossDragon")) {
        const auto id = "Unit" + kind;
        SCOPED_TRACE(id);
        const UnitVO& unit = *UnitsRepository::getInstance().getUnitInfoById(id);
        EXPECT_GE(unit.prepareAtackFrame, 3);
        EXPECT_GE(unit.atackFrame, unit.prepareAtackFrame + 2);
        // The picture must be at least as long as the attack frame in the record: a goblin that
        // strikes on frame 35 needs 35 frames.
        EXPECT_GE(countOf(id), unit.atackFrame);
        if (kind.starts_with("Dragon")) {
            EXPECT_GE(countOf(id), unit.prepareAtackFrame + 7);
        }
        // Flying units and bosses are exempt from the limits on height.
        if (unit.type == ElementType::TYPE_GROUND && !kind.starts_with("Boss")) {
            EXPECT_GE(sizeOf(id).y, 52);
            EXPECT_LE(sizeOf(id).y, 184);
        }
    }

    // The part of the archer's picture that repeats, without the frames up to the preparation and
    // one more. With 30 frames and a preparation at 11, for instance, it would be 30 - 1 - 11 =
    // 18, and the bow would need exactly 18 frames.
    const int archerLoop =
        countOf("UnitArcher") - 1 - UnitsRepository::getInstance().getUnitInfoById("UnitArcher")->prepareAtackFrame;
    EXPECT_EQ(countOf("BowArcher"), archerLoop) << "the bow would drift out of step with the archer";
    // The table asks for 18 frames of this bow, so the rider in effect needs at least 20, although
    // his own rule says 3.
    EXPECT_EQ(countOf("RinoBowArcher"), countOf("SubUnitArcher") - 2);
    EXPECT_GT(sizeOf("UnitArcher").y, 60) << "his arrows would start in the ground";
    EXPECT_GE(sizeOf("UnitBarrel").x, 48) << "it would be crushed before it explodes";
    // A rhino 100 wide would allow a rider of at most 60.
    EXPECT_LE(sizeOf("SubUnitArcher").x, .6 * sizeOf("UnitRhino").x) << "the rider would stop out of reach";
}

TEST_F(PicturesTest, ATowerAndItsFiresFillExactlyOneCell) {
    // A cell of the field is 86 by 86, so a picture of another size would overlap its neighbours
    // or leave a gap.
    for (const auto& kind : kindsIn("Base Wall Archery Rifles Cannon Ballista Dragon")) {
        EXPECT_EQ(sizeOf("Tower" + kind).x, 86) << kind;
        EXPECT_EQ(sizeOf("Tower" + kind).y, 86) << kind;
    }
    EXPECT_LE(sizeOf("FireBig").x, 29);
    EXPECT_LE(sizeOf("FireBig").y, 71);
}

// The path is relative, so the test has to run from the folder that holds dep. A missing folder
// throws and fails the test, where a silent total of 0 would pass.
TEST(PictureFiles, TheFullScaleAtlasesStayAModestDownload) {
    std::uintmax_t bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator("dep/png/x2"))
        bytes += file.file_size();
    EXPECT_LE(bytes, 8'000'000u);
}

} // namespace
} // namespace game
