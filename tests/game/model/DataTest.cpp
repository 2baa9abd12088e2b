/*
 * Tests how the game's data files become records, and how unusable data is refused. The fixture
 * registers the two proxies and loads the towers, after which the tests read the shipped files
 * through the repositories or swap one file for a text of their own. One long test follows every
 * id that units, towers, spells and decorations refer to, down to its record and its class. The
 * later tests break a sound level in one place at a time and compare the whole refusal, and the
 * last one does so through a real launch.
 */
#include "game/Imports.h"
#include "game/model/GameProxy.h"
#include "game/model/ModelFixtures.h"
#include "game/model/Repositories.h"
#include "game/model/TowersProxy.h"
#include "game/model/data/DataFile.h"
#include "support/TestLevel.h"

#include <gmock/gmock.h>

namespace game {
namespace {

class DataTest : public testing::Test, protected test::BareRun {
protected:
    DataTest() {
        // A BareRun has no model of its own here, so the proxies that the tests ask for are
        // registered by hand.
        engine::Facade::getInstance().addProxy(std::make_shared<GameProxy>());
        engine::Facade::getInstance().addProxy(std::make_shared<TowersProxy>());
        TowersRepository::getInstance().init();
    }

    /// What reading these levels is refused with.
    static std::string refusalOf(const std::string& levels) {
        // The file is replaced as a whole, so no case inherits the damage of the one before.
        XMLassets::replaceFile("levels.xml", levels);
        try {
            proxy<GameProxy>().parseXML(false);
        } catch (const DataError& error) {
            return error.what();
        }
        return "accepted";
    }
};

TEST_F(DataTest, UnitsJoinTheirTwoFiles) {
    const auto& units = UnitsRepository::getInstance();
    const UnitVO& goblin = *units.getUnitInfoById("UnitGoblin");
    EXPECT_EQ(goblin.hp, 150);
    EXPECT_EQ(goblin.atackRange(), 0.8);
    EXPECT_EQ(goblin.damage, 11.61);
    // A number that the files do not give is left unset, which isSet tells apart from a real
    // value.
    EXPECT_FALSE(isSet(goblin.damageAdditionally));
    EXPECT_EQ(goblin.priceData.value, 15);
    EXPECT_EQ(goblin.sheelId, "melee");
    EXPECT_EQ(goblin.atackFrame, 35);
    EXPECT_EQ(goblin.team, Team::ENEMY);
    EXPECT_EQ(goblin.containerId, Layer::CONTAINER_UNITS_1);

    EXPECT_EQ(units.getUnitInfoById("UnitOrc")->atackRange(), 0.8) << "the settings' own range must be ignored";
    EXPECT_EQ(units.getUnitInfoById("UnitDragonGreen")->team, Team::ALLY);
    EXPECT_FALSE(isSet(units.getUnitInfoById("UnitDragonGreen")->priceData.value));
    // Records are kept under the translated name, so the short id used in the files finds nothing.
    EXPECT_EQ(units.getUnitInfoById("e_2_01"), nullptr);
    EXPECT_EQ(SubUnitsRepository::getInstance().getSubUnitInfoById("SubUnitArcher")->atackRange(), 4);
}

TEST_F(DataTest, TowersAndSpellsKnowTheirTargets) {
    const auto& towers = TowersRepository::getInstance();
    EXPECT_EQ(towers.getTowerInfoById("TowerArchery")->targetType, Constants::TYPE_AIR);
    EXPECT_EQ(towers.getTowerInfoById("TowerRifles")->targetType, Constants::TYPE_GROUND);
    EXPECT_EQ(towers.getTowerInfoById("TowerBallista")->targetType, Constants::TYPE_ALL);
    EXPECT_EQ(towers.getTowerInfoById("TowerWall")->targetType, ElementType::NONE);
    EXPECT_EQ(towers.getTowerInfoById("TowerWall")->atackRate, -60);
    // This id stays in the short form of the file and has to go through GameIDs::getCorrectId
    // before a unit can be looked up with it.
    EXPECT_EQ(towers.getTowerInfoById("TowerDragon")->slaveUnitId, "a_1_01");
    EXPECT_EQ(towers.getTowerInfoById("TowerBase")->dieExplosionId, "ExplosionDieTower");
    // A tower without a death explosion has an empty id, not a null one.
    EXPECT_EQ(towers.getTowerInfoById("AirPlatformLeft")->dieExplosionId, "");

    EXPECT_EQ(MagicsRepository::getInstance().getMagicInfo("MagicRepair")->targetType, Constants::TOWER);
    EXPECT_EQ(MagicsRepository::getInstance().getMagicInfo("MagicFire")->targetType, Constants::UNIT);
}

// Numbers skip leading blanks and stop at the first foreign character, so " 1.8fast" is 1.8, while
// an integer field cuts "1.8" to 1. An empty number is unset, "TRUE" in capitals is not true, and
// an unknown container gives NONE.
TEST_F(DataTest, AbsentAndUntidyValuesFollowTheReadingRules) {
    XMLassets::replaceFile("shells.xml", R"(<shells>
        <shell id="ShellA" shellSpeed=" 1.8fast" shellLife="" hp="1.8" animated="TRUE" containerId="7"/>
        <shell id="ShellA" shellSpeed="99"/>
        <shell id="Stone"/></shells>)");
    const ShellVO& shell = *ShellsRepository::getInstance().getShellinfoById("ShellA");
    EXPECT_EQ(shell.shellSpeed, 1.8) << "the first record of an id stays";
    EXPECT_FALSE(isSet(shell.shellLife));
    EXPECT_EQ(shell.hp, 1);
    EXPECT_FALSE(shell.animated);
    EXPECT_EQ(shell.containerId, Layer::NONE);
    EXPECT_EQ(ShellsRepository::getInstance().getShellinfoById("Stone"), nullptr);
}

// The small lambdas form a chain: a weapon leads to its shell, the shell to its hit effect, and a
// hit effect may in turn be an explosion.
TEST_F(DataTest, EverythingThatTheFilesNameHasARecordAndAClass) {
    // A class is looked up by the same id as its record, so a record without a class, or the
    // reverse, fails here and not in the middle of a battle.
    const auto expectKnown = [](const char* package, const std::string& id, const IVo* record) {
        EXPECT_NE(record, nullptr) << id;
        EXPECT_EQ(Imports::find(package, id).name(), id);
    };
    const auto expectExplosion = [&](const std::string& id) {
        expectKnown(Imports::EXPLOSIONS, id, ExplosionRepository::getInstance().getExplostionInfoById(id));
    };
    const auto expectHit = [&](const std::string& id) {
        // Explosions may stand where a hit effect is expected, and the beginning of the id decides
        // which repository is asked.
        if (id.starts_with("Explosion")) return expectExplosion(id);
        if (!id.empty())
            expectKnown(Imports::AFTER_HIT_EFFECT, id,
                        AfterHitEffectsRepository::getInstance().getAfterHitEffectInfo(id));
    };
    const auto expectWeapon = [&](const std::string& id) {
        // Melee fighters and towers without a weapon have no shell to look for.
        if (id.empty() || id == Constants::ATACK_MELEE) return;
        if (id.starts_with("Explosion")) return expectExplosion(id);
        const ShellVO* shell = ShellsRepository::getInstance().getShellinfoById(id);
        expectKnown(Imports::SHELLS, id, shell);
        // The failed expectation above does not stop the test, so the pointer still has to be
        // checked before it is used.
        if (shell) expectHit(shell->afterHitEffectId);
    };
    const auto expectDebris = [&](const std::string& id) {
        expectKnown(Imports::DEBRIS, id, DebrisRepository::getInstance().getDebrisInfoById(id));
    };

    for (const DataFile& file : {XMLassets::getGameEnemiesXML(), XMLassets::getGameAlliesXML()}) {
        for (const DataElement& element : file.root().children()) {
            // The files use short ids, and the repositories and classes use long ones: "b_0"
            // stands for "TowerBase".
            const std::string id(GameIDs::getCorrectId(element.value("id").text()));
            const UnitVO* unit = UnitsRepository::getInstance().getUnitInfoById(id);
            expectKnown(Imports::UNITS, id, unit);
            // Must be an ASSERT, because the lines below dereference the record.
            ASSERT_NE(unit, nullptr);
            expectWeapon(unit->sheelId);
            expectHit(unit->afterHitEffectId);
            expectDebris(unit->debrisId);
            expectExplosion(unit->deadExplosionId);
            // The same rule as in the pictures test, here for every unit that the two files list.
            EXPECT_GE(unit->atackFrame, unit->prepareAtackFrame + 2) << id << " would never reach its blow";
        }
    }
    for (const auto& [id, levels] : proxy<TowersProxy>().getAllTowersUpgradeLvls()) {
        const TowerVO* tower = TowersRepository::getInstance().getTowerInfoById(id);
        expectKnown(Imports::TOWERS, id, tower);
        ASSERT_NE(tower, nullptr);
        expectWeapon(tower->sheelId);
        expectDebris(tower->debrisId);
        if (const auto& flash = tower->shootEffectId; !flash.empty())
            expectKnown(Imports::SHOOT_EFFECTS, flash,
                        ShootEffectsRepository::getInstance().getShootEffectsInfo(flash));
    }
    for (const char* id :
         {GameIDs::AFTER_MAGIC_EFFECT_FIRE, GameIDs::AFTER_MAGIC_EFFECT_FREEZE, GameIDs::AFTER_MAGIC_EFFECT_REPAIR})
        expectKnown(Imports::AFTER_MAGIC_EFFECT, id,
                    AfterMagicEffectsRepository::getInstance().getAfterMagicEffectInfo(id));

    const auto& decors = DecorsRepository::getInstance();
    // Each of the three backgrounds must have settings, as the result is dereferenced unchecked; a
    // fourth gives null.
    for (const int background : {1, 2, 3})
        for (const DecorPlacement& placement : *decors.getDecorsSettings(background))
            expectKnown(Imports::DECORS, placement.decId, decors.getDecorInfoById(placement.decId));
    EXPECT_EQ(decors.getDecorsSettings(4), nullptr);

    // These files get no walk of their own, so it is only checked that they parse and have
    // content.
    for (const DataFile& unread :
         {XMLassets::getFullentsXML(), XMLassets::getTowersUpgradesXML(), XMLassets::getResourcesXML()})
        EXPECT_FALSE(unread.root().children().empty());
}

// A different case or an unlisted number gives an empty id. A class is found only in its own
// package, so TowerWall is not among the units.
TEST_F(DataTest, NamesAreLookedUpExactly) {
    EXPECT_EQ(GameIDs::getCorrectId("B_0"), "");
    EXPECT_EQ(GameIDs::getCorrectId("e_4_04"), "");
    EXPECT_EQ(Imports::find("view.units.UnitBossOrkTank").name(), "UnitBossOrkTank");
    EXPECT_FALSE(Imports::find("view.components.SaveSlot"));
    EXPECT_FALSE(Imports::find(Imports::UNITS, "TowerWall"));
}

TEST_F(DataTest, TheFirstLevelIsReadWhole) {
    auto& game = proxy<GameProxy>();
    game.parseXML(false);
    EXPECT_EQ(game.maxLevel, 30);
    EXPECT_EQ(game.gameSpeed, 0.2);
    EXPECT_EQ(game.currentLevelId, "level_1");
    EXPECT_EQ(game.currHelpPage(), 1);
    EXPECT_TRUE(game.isTowerSlotAvailable("TowerWall"));
    EXPECT_FALSE(game.isTowerSlotAvailable("TowerRifles"));
    EXPECT_FALSE(game.isMagicAvailable("MagicFire"));
    // Start towers keep the short id and the cell as text.
    EXPECT_THAT(game.arrStartTowers(),
                testing::ElementsAre(testing::FieldsAre("b_0", "5_6", 0), testing::FieldsAre("b_3", "4_6", 0)));

    const Wave wave = game.arrUnitsWaves().at(0);
    EXPECT_EQ(wave.id, "Wave 1");
    ASSERT_EQ(wave.units.size(), 3U);
    EXPECT_THAT(wave.units[1], testing::FieldsAre("UnitBrontosaurus", Side::FROM_RIGHT, 7000, 1800, 3, 3));
}

TEST_F(DataTest, ALevelThatCannotWorkIsRefusedByFileElementAndReason) {
    // Every case below edits this one text, so it has to be accepted first; otherwise a refusal
    // would prove nothing about the edit.
    const std::string sound = test::TestLevel{.enemies = {{.id = "e_1_01"}}}.toXml();
    EXPECT_EQ(refusalOf(sound), "accepted");

    const std::string level = "levels.xml: levels/level[1]";
    const std::string enemy = level + "/waves/wave/enemy: ";
    const struct {
        std::string right, wrong, refusal;
    } cases[] = {
        {"<waves>", "<waves/><waves>", level + ": there are no waves"},
        {"b_0", "b_1", level + ": no base tower stands on the field"},
        {"6_6", "6_13", level + ": no base tower stands on the field"},
        {"b_0", "m_1", level + "/startTowers/tower: \"m_1\" is no tower"},
        {"<start>0</start>", "", enemy + "start is not a number"},
        {"<delay>1000<", "<delay>soon<", enemy + "delay is not a number"},
        {"<amount>1<", "<amount><", enemy + "amount is not a number"},
        {"left", "hold_position", enemy + "side is \"hold_position\", neither left nor right"},
        {"e_1_01", "e_4_04", enemy + "the unit \"e_4_04\" has no record"},
        {"</wave>", "\n", "levels.xml: line 2: Start-end tags mismatch"},
    };
    // Every case starts from a fresh copy. If right does not occur in the text, find gives npos
    // and replace throws, so an outdated case cannot pass unnoticed.
    for (const auto& [right, wrong, refusal] : cases)
        EXPECT_EQ(refusalOf(std::string(sound).replace(sound.find(right), right.size(), wrong)), refusal);
}

// The fixture has already loaded the shipped towers, so init is called again to read the replaced
// file.
TEST_F(DataTest, ALairThatBringsOutAUnitWithoutARecordIsRefused) {
    XMLassets::replaceFile("towers.xml",
                           "<towers><tower><id>b_6</id><slave><enemy>a_9</enemy></slave></tower></towers>");
    EXPECT_THAT([] { TowersRepository::getInstance().init(); },
                testing::ThrowsMessage<DataError>(R"(towers.xml: towers/tower/slave: the unit "a_9" has no record)"));
}

TEST(BadData, StopsTheLaunchBeforeTheMenu) {
    // The player is built inside the lambda, so the error is caught whether it comes from the
    // constructor or from waiting for the menu.
    const auto launch = [] { playtest::Player({.data = {{"levels.xml", "<levels/>"}}}).awaitForm("FormMenu"); };
    EXPECT_THAT(launch, testing::ThrowsMessage<DataError>("levels.xml: levels: there are no levels"));
}

} // namespace
} // namespace game
