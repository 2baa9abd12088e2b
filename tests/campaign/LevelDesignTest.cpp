/*
 * Checks the rules of level design against the levels' data, without playing them. The fixture has
 * a player pick a save slot before each test, and forEachLevel then goes through the records in
 * rising order. The test of newcomers depends on that order, as it compares each level with all
 * those before it.
 */
#include "game/model/GameProxy.h"
#include "game/model/Repositories.h"
#include "playtest/Player.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <set>

namespace {

using namespace game::GameIDs;
using game::LevelRecord;
using testing::Contains;
using testing::ElementsAre;
using testing::SizeIs;
using Names = std::set<std::string>;

/// The shipped levels, as the game reads them.
class LevelDesign : public testing::Test {
protected:
    LevelDesign() { _player.pickSlot(); }

    static void forEachLevel(const std::function<void(int number, const LevelRecord&)>& check) {
        const auto& game = engine::proxy<game::GameProxy>();
        for (int number = 1; number <= game.maxLevel; ++number) {
            SCOPED_TRACE("level " + std::to_string(number));
            check(number, game.arrLevels.at(game::levelKey(number)));
        }
    }

    // A set, so a unit counts once however many waves bring it.
    static Names unitsOf(const LevelRecord& level) {
        Names units;
        for (const auto& wave : level.waves)
            for (const auto& line : wave.units)
                units.insert(line.id);
        return units;
    }

    static bool isBoss(const std::string& unit) { return unit.starts_with("UnitBoss"); }

    static bool flies(const std::string& unit) {
        return game::UnitsRepository::getInstance().getUnitInfoById(unit)->type == game::Constants::TYPE_AIR;
    }

private:
    playtest::Player _player;
};

TEST_F(LevelDesign, EachLandHasTenLevelsAndEndsWithABoss) {
    forEachLevel([](int number, const LevelRecord& level) {
        // Whole division gives ten levels to a land: level 10 has 19 / 10 = 1 and level 11 has 20
        // / 10 = 2.
        EXPECT_EQ(level.bgNum, (number + 9) / 10);
        EXPECT_EQ(std::ranges::count_if(unitsOf(level), isBoss), number % 10 == 0 ? 1 : 0);
    });
}

TEST_F(LevelDesign, EverythingIsUsedAndArrivesOneAtATime) {
    Names towers;
    Names spells;
    Names units;
    std::set<int> helpPages;
    // Adds what is present to what is known and returns how many were new. The known sets live
    // outside the loop, so they grow from level to level.
    const auto newcomers = [](Names& known, const auto& present) {
        const std::size_t before = known.size();
        known.insert(present.begin(), present.end());
        return known.size() - before;
    };
    forEachLevel([&](int, const LevelRecord& level) {
        const auto gifts = newcomers(towers, level.availableTowers) + newcomers(spells, level.availableMagics);
        EXPECT_LE(gifts, 1);
        EXPECT_TRUE(gifts == 0 || level.helpPage != 0) << "a new tower or spell comes with its help page";
        // Bosses count too, so a level with a new boss can bring no other new unit.
        EXPECT_LE(newcomers(units, unitsOf(level)), 1);
        if (level.helpPage != 0) helpPages.insert(level.helpPage);
    });
    EXPECT_THAT(towers, SizeIs(6));
    EXPECT_THAT(spells, SizeIs(3));
    EXPECT_THAT(units, SizeIs(14 + 3)) << "fourteen enemies and three bosses";
    // The set is sorted, so this asks for exactly these pages, in whatever order the levels show
    // them.
    EXPECT_THAT(helpPages, ElementsAre(1, 2, 3, 4, 5, 6, 7));
}

TEST_F(LevelDesign, FlyersAndCatapultsComeOnlyWithTheirAnswer) {
    forEachLevel([](int, const LevelRecord& level) {
        const Names units = unitsOf(level);
        if (std::ranges::any_of(units, flies)) {
            EXPECT_THAT(level.availableTowers, Contains(TOWER_ARCHERY));
        }
        if (units.contains(UNIT_CATAPULT)) {
            EXPECT_THAT(level.availableTowers, Contains(TOWER_BALLISTA));
        }
    });
}

TEST_F(LevelDesign, NoStartTowerStandsUnderTheBase) {
    forEachLevel([](int, const LevelRecord& level) {
        // With the base on 4_3, a tower on 6_3 is refused, being in the same column and a greater
        // row, while 2_3 and 6_4 pass.
        const auto base = std::ranges::find(level.stower, B_0, &game::StartTower::towid);
        // Leaves the check of this level if there is no base, before base is dereferenced.
        ASSERT_NE(base, level.stower.end());
        // A tile is "row_column", each of one digit.
        for (const auto& tower : level.stower)
            EXPECT_FALSE(tower.tid.back() == base->tid.back() && tower.tid.front() > base->tid.front()) << tower.tid;
    });
}

} // namespace
