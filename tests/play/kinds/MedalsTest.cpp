/*
 * Plays battles on a host that records its calls and checks which medals they unlock, and in what
 * order. A test taps scenery, casts spells, drops towers or plays levels through, and then filters
 * the host's record for the medal names. That record keeps growing through a battle until it is
 * cleared, so a later reading holds the earlier medals too, and a medal reported twice breaks the
 * exact match.
 */
#include "game/view/decors/DecorKinds.h"
#include "play/kinds/Field.h"

namespace game {
namespace {

using testing::ElementsAre;

/// A battle in the edition that reports medals to the portal.
class MedalHunt : public Battle {
public:
    explicit MedalHunt(const TestLevel& level = {}) : Battle(level, {.host = {.edition = platform::Edition::Web}}) {}

    std::vector<std::string> medals() {
        std::vector<std::string> names;
        for (const auto& call : host().calls()) {
            if (call.front() == "unlockMedal") names.push_back(call.back());
        }
        return names;
    }

    // Looks the decor up again before the second tap, because the first may have set it moving.
    // Two taps show that repeating the touch earns nothing more.
    template <class Kind>
    void touchTwice() {
        for (int i = 0; i < 2; ++i)
            tap(onScreen<Kind>()->getBounds(nullptr).center());
    }

    void shootDownACrow() {
        std::shared_ptr<DecorBird> crow;
        const auto oneIsInSight = [&] {
            for (const auto& bird : allOnScreen<DecorBird>()) {
                // Passing over birds already hit makes a further call count a new crow, and the x
                // range keeps the tap well inside the stage.
                if (bird->content && !bird->isCliked() && bird->x > 100 && bird->x < 900) crow = bird;
            }
            return crow != nullptr;
        };
        ASSERT_TRUE(waitUntil(oneIsInSight, 30));
        tap(crow->getBounds(nullptr).center());
    }
};

TEST(Medals, ForTheSheepAndTheTenthCrow) {
    MedalHunt forest({.background = 1});
    forest.touchTwice<DecorSheep>();
    for (int i = 0; i < 9; ++i)
        forest.shootDownACrow();
    EXPECT_THAT(forest.medals(), ElementsAre("Sheep"));
    // Nine crows have earned nothing so far. These two make eleven, so the tenth brings the medal
    // and the eleventh adds no other.
    for (int i = 0; i < 2; ++i)
        forest.shootDownACrow();
    EXPECT_THAT(forest.medals(), ElementsAre("Sheep", "Crows"));
}

TEST(Medals, ForTheSceneryOfTheDesert) {
    MedalHunt desert({.background = 2});
    desert.touchTwice<DecorPyramid>();
    desert.touchTwice<DecorTurtle>();
    EXPECT_THAT(desert.medals(), ElementsAre("Monument", "Turtle"));
}

TEST(Medals, ForTheSceneryOfWinter) {
    MedalHunt winter({.background = 3});
    winter.touchTwice<DecorSnowman>();
    winter.touchTwice<DecorIceMan>();
    EXPECT_THAT(winter.medals(), ElementsAre("Snowman", "Hello Yeti"));
}

TEST(Medals, ForTheSpells) {
    MedalHunt hunt({.enemies = {{.id = "e_1_01", .amount = 2, .delay = 100}, LATECOMER}});
    const auto prey = awaitOnScreen<Unit>(hunt);
    ASSERT_TRUE(hunt.waitUntil([&] { return prey->x > 250; }, 20));
    for (const auto* spell : {"MagicFreeze", "MagicFire"}) {
        hunt.cast(spell, Battle::onStage(prey->position()));
        hunt.wait(0.5);
    }
    hunt.cast("MagicRepair", Battle::centerOf({6, 6}));
    hunt.wait(0.5);
    EXPECT_THAT(hunt.medals(), ElementsAre("Ice Trap", "Firestorm", "Repair Shop"));
}

TEST(Medals, ForAColumnOfSix) {
    MedalHunt hunt;
    for (int row = 5; row >= 1; --row) {
        // Runs before the drop, so on the last pass it shows that four walls are not yet enough
        // and that the fifth one decides.
        EXPECT_THAT(hunt.medals(), testing::IsEmpty());
        hunt.dropTower("TowerWall", {row, 6});
        hunt.wait(0.5);
    }
    EXPECT_THAT(hunt.medals(), ElementsAre("High Tower"));
}

TEST(Medals, ForBreakingATowerOverACrowdAndForTheFirstDefeat) {
    MedalHunt hunt({.enemies = {{.id = "e_4_02", .amount = 8, .delay = 0}}});
    ASSERT_TRUE(hunt.waitUntil(isAnyTowerHurt, 60));
    hunt.wait(0.3);
    // Dividing by the column width of 86 aims the tower at the column where a unit stands: x = 430
    // gives column 5.
    hunt.dropTower("TowerRifles", {6, toInt(onScreen<Unit>()->x / 86)});
    hunt.awaitComponent("ComponentPopUpFail", 120);
    EXPECT_THAT(hunt.medals(), ElementsAre("Falling Towers", "First Defeat"));
}

TEST(Medals, ForWinningTheFirstAndEveryTenthLevel) {
    MedalHunt hunt({.enemies = {{.id = "e_6_03"}}});
    std::map<int, std::string> medalByLevel;
    for (int level = 1; level <= 30; ++level) {
        // The battle opens in level 1 by itself; later levels are entered from the map.
        if (level > 1) {
            hunt.awaitForm("FormMap");
            hunt.startLevel(level);
        }
        hunt.awaitComponent("ComponentPopUpResult");
        hunt.wait(3);
        hunt.answer("ComponentPopUpResult", "Button_nextLevel");
        // Appending makes two medals in one level show up as a joined name, while a level without
        // any leaves no key in the map.
        for (const auto& medal : hunt.medals())
            medalByLevel[level] += medal;
        // Without this the next level would be credited with the medals of this one again.
        hunt.host().calls().clear();
    }
    EXPECT_EQ(medalByLevel, (std::map<int, std::string>{
                                {1, "Beginning of the Way"}, {10, "Ogre Orc"}, {20, "General"}, {30, "Emperor"}}));
}

} // namespace
} // namespace game
