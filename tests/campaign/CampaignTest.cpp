/*
 * Lets the good player play the whole campaign with one seed, gathers a report for each level, and
 * then checks that it was won, how long it took and that money was spent regularly.
 */
#include "campaign/Campaign.h"

#include <gtest/gtest.h>

namespace {

using campaign::LevelReport;

constexpr int LEVELS = 30;

// One seed only; scripts/measure-campaign plays many, with all four players.
TEST(Campaign, TheGoodPlayerWinsEveryLevelAtTheFirstTryAndSeesTheVictoryScreen) {
    constexpr int FIRST_LEVEL_THAT_PAYS = 3;
    constexpr int FIRST_FULL_LENGTH_LEVEL = 5;
    std::vector<LevelReport> reports;
    campaign::playWell(/*seed=*/1, [&](const LevelReport& report) { reports.push_back(report); });

    ASSERT_EQ(reports.size(), LEVELS);
    // As if something was bought at level 2: level 3 may pass without a purchase, 3 - 2 being 1,
    // but level 4 may not.
    int lastPurchase = FIRST_LEVEL_THAT_PAYS - 1;
    for (const LevelReport& report : reports) {
        SCOPED_TRACE(report.toJson());
        EXPECT_TRUE(report.won);
        if (report.spent > 0) lastPurchase = report.level;
        EXPECT_LT(report.level - lastPurchase, 2) << "two levels without anything to buy";
        EXPECT_GE(report.seconds, report.level < FIRST_FULL_LENGTH_LEVEL ? 30 : 60);
        EXPECT_LE(report.seconds, 300);
    }
}

} // namespace
