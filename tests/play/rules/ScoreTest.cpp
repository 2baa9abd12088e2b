/*
 * Checks the sum that makes up a level's score, and that the bests and the total belong to the
 * save slot in use. The second test saves, restarts and changes slots as a player would.
 */
#include "game/controller/managers/SaveDataManager.h"
#include "game/controller/managers/ScoreManager.h"
#include "play/rules/Siege.h"

namespace game {
namespace {

TEST(Score, LevelIsWorthItsTimeItsThriftAndItsBase) {
    const auto scoreOf = [](int lost, int standing) {
        return ScoreManager::getLevelScore(
            {.timeScore = -20, .tData = {.N = 41, .T = 9, .B = lost, .R = 1000, .D = standing}, .baseTowerHpPerc = 87});
    };
    EXPECT_EQ(scoreOf(2, 10).towers, 753);
    EXPECT_EQ(scoreOf(20, 0).towers, 0);
    // A percent of the base's health is worth 10, so 87 gives 870, and a negative time score
    // lowers the sum: 1603 here.
    EXPECT_EQ(scoreOf(2, 10).total(), -20 + 753 + 870);
}

TEST(Score, EachSlotHasItsOwnBestsAndTotal) {
    playtest::Player player;
    player.pickSlot(1);
    SaveDataManager::getInstance().saveGameData({.score = 5000, .dicLvlsScore = LevelScores{{"level_1", 2000}}});
    player.restart();
    player.pickSlot(1);

    // The saved total stands against the first sum only.
    auto& score = ScoreManager::getInstance();
    EXPECT_EQ(score.getScoreLvl("level_1"), 2000);
    // Both passes add the same 100, which counts once: 2000 + 100 = 2100.
    for (const int total : {5000, 2100}) {
        score.addScoreLvl("level_2", 100);
        score.updateTotalScore();
        EXPECT_EQ(score.getTotalScore(), total);
    }

    player.press("Button_MainMenu");
    player.pickSlot(2);
    EXPECT_EQ(score.getTotalScore(), 0);
    EXPECT_EQ(score.getScoreLvl("level_1"), 0);

    player.press("Button_MainMenu");
    player.pickSlot(1);
    EXPECT_EQ(score.getTotalScore(), 5000);
    EXPECT_EQ(score.getScoreLvl("level_1"), 2000);
    // The 100 was not saved, so reopening the slot drops it.
    EXPECT_EQ(score.getScoreLvl("level_2"), 0);
}

} // namespace
} // namespace game
