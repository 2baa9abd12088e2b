/*
 * Plays the game against real save files in a temporary folder and checks what is stored, when it
 * is stored and how odd files are read. A typical test writes a slot as JSON, starts the game with
 * launch(), goes through its forms and pop-ups, and parses the file again with readSlot(). The
 * folder outlives each run within a test, so a second launch() acts like starting the program
 * again with only the files to go by. Tests of the record alone use a run without a game and call
 * SaveDataManager directly.
 */
#include "game/controller/managers/ResourcesManager.h"
#include "game/controller/managers/SaveDataManager.h"
#include "game/model/GameProxy.h"
#include "game/model/ModelFixtures.h"
#include "game/model/ScoreProxy.h"
#include "game/model/TowersProxy.h"
#include "game/utils/DateFormat.h"
#include "game/view/towers/ITower.h"
#include "support/TemporaryFolder.h"
#include "support/TestLevel.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

namespace game {
namespace {

using Json = nlohmann::json;

/// Plays with real files, on levels that one rifle tower wins for 15 gold.
class SavesTest : public testing::Test {
protected:
    // Every run of a test gets the same folder, which is how a later run finds what an earlier one
    // saved.
    platform::HeadlessOptions hostOptions() const { return {.savesFolder = _folder.path()}; }

    playtest::Player& launch() {
        const test::TestLevel level{.towers = {{"b_0", {6, 6}}, {"b_3", {6, 5}}, {"b_1", {6, 4}}},
                                    .enemies = {{.id = "e_1_01"}}};
        // Ends the previous run before the next is built. A reference returned by an earlier
        // launch() must not be used after this.
        _player.reset();
        return _player.emplace(playtest::DriverOptions{hostOptions(), {{"levels.xml", level.toXml()}}});
    }

    // The temporary stream closes at the end of the statement, so the text is in the file before
    // this returns. An existing slot is replaced.
    void writeSlot(int slot, const std::string& text) const { std::ofstream(fileOf(slot)) << text; }
    // A missing or broken file makes the parser throw, which fails the test.
    Json readSlot(int slot) const { return Json::parse(std::ifstream(fileOf(slot))); }

    /// A slot that stands on `level`, having won all before it with three stars.
    void writeProgress(int slot, int level, int gold) const {
        // The doubled braces matter: a list of pairs that start with a string becomes a JSON
        // object. For level 4, levels 1 to 3 are finished with three stars and level 4 is
        // available.
        Json states = {{levelKey(level), {{"state", "level_state_available"}}}};
        for (int won = 1; won < level; ++won)
            states[levelKey(won)] = {{"state", "level_state_finished"}, {"stLen", 3}};
        writeSlot(
            slot,
            Json{{"gold", gold}, {"lastCompletedLvl", level}, {"maxLevel", 30}, {"objLevelsStates", states}}.dump());
    }

    void awaitWin() { _player->awaitComponent("ComponentPopUpResult", 30); }
    // Waits for the result itself, so it can directly follow startLevel(), and a wait made before
    // it does no harm.
    void leaveWin(std::string_view button) {
        awaitWin();
        _player->answer("ComponentPopUpResult", button);
    }

    // Leaves a running level without a win and ends on the map, so the caller can go on from
    // there.
    void giveUp() {
        _player->press("Button_MainMenu");
        _player->awaitComponent("ComponentPopUpPause");
        _player->answer("ComponentPopUpPause", "Button_Map");
        _player->awaitForm("FormMap");
    }

    void openSlots() {
        _player->awaitForm("FormMenu");
        _player->press("Button_Play");
        _player->awaitComponent("SaveSlot");
    }

    // Goes straight to the proxy instead of waiting for an enemy. A level with a wall on its field
    // must be running, since the search result is dereferenced.
    static void loseATower() {
        auto& towers = proxy<TowersProxy>();
        towers.removeTower(
            *towers.arrTowersOnField.findIf([](const ITower& tower) { return tower.id == "TowerWall"; }));
    }

private:
    std::filesystem::path fileOf(int slot) const {
        return _folder.path() / ("ZarnholtSlot" + std::to_string(slot) + ".json");
    }

    // Declared before the player so that it is destroyed after it, and the files are still there
    // while the last run shuts down.
    TemporaryFolder _folder;
    std::optional<playtest::Player> _player;
};

// Saves are merged into the record. The second call leaves gold unset and passes an empty upgrade
// table, yet the 70 gold and the base's levels stay, and score and level scores are added.
TEST_F(SavesTest, ASaveWritesOnlyTheKeysItHolds) {
    const test::BareRun run(hostOptions());
    auto& saves = SaveDataManager::getInstance();
    // Nothing else names slot 2 before the saves below, which land in that slot.
    EXPECT_FALSE(saves.getGameSavedData("ZarnholtSlot2"));

    saves.saveGameData({.gold = 70, .towUpLvls = TowersUpgradeLevels{{"TowerBase", {2, 1}}}});
    saves.saveGameData({.towUpLvls = TowersUpgradeLevels{}, .score = 9, .dicLvlsScore = LevelScores{{"level_1", 9}}});
    EXPECT_EQ(readSlot(2), Json::parse(R"({"gold": 70, "score": 9, "dicLvlsScore": {"level_1": 9},
                                           "towUpLvls": {"TowerBase": {"lvlLife": 2, "lvlAmount": 1}}})"));

    saves.clearSavedData("Slot2");
    EXPECT_FALSE(saves.isSaveDataExists());

    // No sound volume is known until one is saved, and a saved 0 comes back as 0.
    EXPECT_FALSE(saves.getSavedMediaData().sound);
    saves.saveMediaData(0.5, 0);
    EXPECT_THAT(saves.getSavedMediaData(), testing::FieldsAre(0.5, 0.0));
}

// Months count from 1, and five past midnight reads "0:5".
TEST(DateFormatTest, HasNoLeadingZeros) {
    EXPECT_EQ(DateFormat::format({2026, 1, 1, 0, 5}), "1 Jan 2026  0:5");
    EXPECT_EQ(DateFormat::format({2026, 12, 31, 23, 59}), "31 Dec 2026  23:59");
}

TEST_F(SavesTest, WhoWinsAndQuitsAtOnceFindsTheNextLevelOpenInEverySlot) {
    for (const int slot : {1, 2, 3}) {
        auto& first = launch();
        first.pickSlot(slot);
        // Despite its name the key holds the level the slot has reached: 1 in a new slot and 2
        // after the first win.
        EXPECT_EQ(readSlot(slot)["lastCompletedLvl"], 1) << "a new slot is saved at once";
        first.startLevel(1);
        awaitWin();
        // The file is read right after this press, without a wait, so the win must be stored by
        // the time the press returns.
        first.press("Button_nextLevel");

        Json saved = readSlot(slot);
        EXPECT_EQ(saved["lastCompletedLvl"], 2);
        EXPECT_EQ(saved["objLevelsStates"], Json::parse(R"({"level_1": {"state": "level_state_finished", "stLen": 3},
                                                            "level_2": {"state": "level_state_available"}})"));
        // The new run knows only what the file says; the 15 gold is the reward of the one win.
        auto& second = launch();
        second.pickSlot(slot);
        second.startLevel(2);
        EXPECT_EQ(ResourcesManager::getInstance().getCurrentGold(), 15);
    }
}

TEST_F(SavesTest, ClosingTheShopAfterGivingUpKeepsTheProgress) {
    writeProgress(1, 4, 100);
    auto& player = launch();
    player.pickSlot();
    player.startLevel(4);
    giveUp();
    player.press("Button_Upgrades");
    player.awaitForm("FormUpgrades");
    player.press("Button_Close");

    // writeProgress() stores no upgrades, so finding that key proves the shop wrote the file.
    // Level 4 was not won, so level and gold must be as before.
    Json saved = readSlot(1);
    EXPECT_TRUE(saved.contains("towUpLvls")) << "the shop did not save";
    EXPECT_EQ(saved["lastCompletedLvl"], 4);
    EXPECT_EQ(saved["gold"], 100);
}

// Standing on level 31 means that all 30 levels are finished with three stars. The first and the
// last level are replayed, each left by a different button. The weakened base makes the new result
// worse, yet the 15 gold is added to the 100 and the three stars stay.
TEST_F(SavesTest, AWinWithFewerStarsKeepsItsGoldAndTheBetterStars) {
    for (const auto& [level, button] : {std::pair{1, "Button_MainMenu"}, std::pair{30, "Button_nextLevel"}}) {
        writeProgress(1, 31, 100);
        auto& player = launch();
        player.pickSlot();
        player.startLevel(level);
        proxy<TowersProxy>().baseTower->setHp(10);
        leaveWin(button);
        player.wait(1);

        Json saved = readSlot(1);
        EXPECT_EQ(saved["gold"], 115) << button;
        EXPECT_EQ(saved["objLevelsStates"][levelKey(level)]["stLen"], 3);
    }
}

// A wall lost in an abandoned attempt lowers the bonus of the next win from 975 to 913. The 5000
// points of level_9 belong to slot 1 and must not turn up in slot 2.
TEST_F(SavesTest, ScoresAndLostTowersStayInTheirSlot) {
    writeSlot(1, R"({"maxLevel": 30, "lastCompletedLvl": 1, "score": 5000, "dicLvlsScore": {"level_9": 5000}})");
    auto& player = launch();
    const auto towersBonusOfAWin = [&] {
        player.startLevel(1);
        // The bonus text is read while the result is showing, before the answer closes it.
        awaitWin();
        std::string bonus = player.state().texts.at("tfScoreSavedTowers");
        leaveWin("Button_nextLevel");
        player.awaitForm("FormMap");
        return bonus;
    };
    const auto loseATowerAndGiveUp = [&] {
        player.startLevel(1);
        loseATower();
        giveUp();
    };

    player.pickSlot(1);
    loseATowerAndGiveUp();
    EXPECT_EQ(towersBonusOfAWin(), "913") << "within a slot, losses add up over attempts";
    EXPECT_GT(readSlot(1)["score"], 5000);

    // One more loss is left pending in slot 1 just before the switch, so slot 2 would show a lower
    // bonus if losses were carried over.
    loseATowerAndGiveUp();
    player.press("Button_MainMenu");
    player.pickSlot(2);
    EXPECT_EQ(towersBonusOfAWin(), "975");
    Json second = readSlot(2);
    EXPECT_EQ(second["dicLvlsScore"], Json({{"level_1", second["score"]}}));
}

TEST_F(SavesTest, ADeletedSlotStartsAgainWithNoScoresAndNoLosses) {
    writeSlot(1, R"({"maxLevel": 30, "lastCompletedLvl": 1, "score": 5000, "dicLvlsScore": {"level_9": 5000}})");
    auto& player = launch();
    player.pickSlot();
    player.startLevel(1);
    leaveWin("Button_MainMenu");
    player.startLevel(1);
    loseATower();
    giveUp();
    // Makes sure that there is a loss to forget, or the check for an empty table below would prove
    // nothing.
    ASSERT_THAT(proxy<TowersProxy>().dicLostedTowers(), testing::ElementsAre(testing::Pair("level_1", 1)));

    player.press("Button_MainMenu");
    openSlots();
    player.press("Button_Close");
    player.awaitComponent("ComponentPopUp");
    player.answer("ComponentPopUp", "Button_Yes");
    // Deleting the slot has to clear the values held in memory as well as the file, since the same
    // run goes on playing.
    EXPECT_THAT(proxy<TowersProxy>().dicLostedTowers(), testing::IsEmpty());
    EXPECT_EQ(proxy<ScoreProxy>().totalScore, 0);

    // The list of slots is still open, so the slot is tapped there.
    player.tap(playtest::Player::centerOfSaveSlot(1));
    player.awaitForm("FormMap");
    player.startLevel(1);
    leaveWin("Button_nextLevel");
    // The old 5000 points would show as a second entry or as a total above that of level_1.
    Json saved = readSlot(1);
    EXPECT_EQ(saved["dicLvlsScore"], Json({{"level_1", saved["score"]}}));
}

TEST_F(SavesTest, ABestSetBeforeARestartIsSavedByTheNextWin) {
    auto& player = launch();
    player.pickSlot();
    player.startLevel(1);
    awaitWin();
    const int best = std::stoi(player.state().texts.at("tfCurrScore"));
    leaveWin("Button_Restart");
    // The wait lets the restarted level come up, so that its own base is weakened and the second
    // score falls below the first.
    player.wait(2);
    proxy<TowersProxy>().baseTower->setHp(10);
    leaveWin("Button_nextLevel");
    EXPECT_EQ(readSlot(1)["score"], best);
}

// Only reading is tested here: a maximum of 0, a negative score and a very large one all come back
// unchanged.
TEST_F(SavesTest, OddButPossibleValuesAreReadAsStored) {
    writeSlot(1, R"({"maxLevel": 0, "lastCompletedLvl": 7, "dicLvlsScore": {"level_1": 999999, "level_2": -20}})");
    const test::BareRun run(hostOptions());
    const SaveRecord saved = SaveDataManager::getInstance().getGameSavedData("ZarnholtSlot1").value();
    EXPECT_EQ(saved.maxLevel, 0) << "which the menu shows as no game";
    EXPECT_EQ(saved.lastCompletedLvl, 7);
    EXPECT_EQ(saved.dicLvlsScore, (LevelScores{{"level_1", 999999}, {"level_2", -20}}));
}

// Unusable entries are dropped or limited one by one while their neighbours survive: 640 gold plus
// the 15 of the win gives 655, nine stars become 3, and life level 99 becomes 5 and amount level
// -3 becomes 0. The base then has 550 hp, against 300 without upgrades.
TEST_F(SavesTest, ImpossibleValuesAreBroughtIntoRangeAndTheRestIsKept) {
    writeSlot(1, R"({"gold": 640, "lastCompletedLvl": -1, "maxLevel": "many", "date": 7, "score": [],
        "dicLvlsScore": {"level_1": 1e30, "level_2": "x"},
        "towUpLvls": {"TowerBase": {"lvlLife": 99, "lvlAmount": -3}, "TowerWall": 4, "TowerRifles": {"lvlLife": 2}},
        "objLevelsStates": {"level_1": {"state": "level_state_finished", "stLen": 9}, "level_2": {"state": 5}, "level_3": null}})");
    auto& player = launch();
    player.pickSlot();
    player.startLevel(1);
    EXPECT_EQ(proxy<TowersProxy>().baseTower->hp(), 550);
    leaveWin("Button_nextLevel");

    Json saved = readSlot(1);
    EXPECT_EQ(saved["gold"], 655);
    EXPECT_EQ(saved["maxLevel"], 30);
    EXPECT_EQ(saved["objLevelsStates"]["level_1"]["stLen"], 3);
    EXPECT_EQ(saved["towUpLvls"]["TowerBase"], Json({{"lvlLife", 5}, {"lvlAmount", 0}}));
    EXPECT_EQ(saved["towUpLvls"]["TowerRifles"]["lvlLife"], 2);
}

TEST_F(SavesTest, NoValueOfAnyKeyKeepsASlotFromBeingPlayed) {
    // Each value goes under all eight keys at once. The level to play is asked from the game,
    // since it depends on what was made of the value, and the gold is checked from below because
    // some of it may come from the slot.
    for (const char* value : {"null", "true", "\"7\"", "-1", "1e300", "[1]", R"({"level_1": [], "TowerBase": "x"})"}) {
        Json slot;
        for (const char* key :
             {"gold", "lastCompletedLvl", "objLevelsStates", "maxLevel", "date", "towUpLvls", "score", "dicLvlsScore"})
            slot[key] = Json::parse(value);
        writeSlot(1, slot.dump());
        auto& player = launch();
        player.pickSlot();
        player.startLevel(proxy<GameProxy>().currentLevelNum);
        leaveWin("Button_nextLevel");
        EXPECT_GE(readSlot(1)["gold"], 15) << value;
    }
}

TEST_F(SavesTest, AProcessKilledWhileItSavesLeavesTheOldRecordOrTheNew) {
    // The number is repeated in the gold and in thirty level scores, so a file mixed from two
    // saves would not match.
    const auto recordNumber = [](int number) {
        LevelScores scores;
        for (int level = 1; level <= 30; ++level)
            scores[levelKey(level)] = number;
        return SaveRecord{.gold = number, .dicLvlsScore = scores};
    };

    int stored = 0;
    // The delay before the kill grows by 97 microseconds a round, from 0 to about 5.7
    // milliseconds, to hit different moments of a save.
    for (unsigned round = 0; round < 60; ++round) {
        // The child writes a byte for each save that it has finished.
        int finished[2];
        ASSERT_EQ(pipe(finished), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            const test::BareRun run(hostOptions());
            SaveDataManager::getInstance().currentGameSaveId = "ZarnholtSlot1";
            do
                SaveDataManager::getInstance().saveGameData(recordNumber(++stored));
            while (write(finished[1], "+", 1) == 1);
            // Leaves without running destructors, so the child never removes the folder that the
            // parent still uses.
            _exit(1);
        }

        // The parent must give up its copy of the writing end, or the loop that reads to the end
        // of the pipe would never finish.
        close(finished[1]);
        char mark = 0;
        // Waiting for the first byte guarantees that one save is complete before the kill.
        ASSERT_EQ(read(finished[0], &mark, 1), 1);
        usleep(round * 97);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        // With 10 stored before, the first byte means 11, and three more make 14. The file may
        // then hold 14, or 15 if the child died after storing the record but before reporting it.
        int lastFinished = stored + 1;
        while (read(finished[0], &mark, 1) == 1)
            ++lastFinished;
        close(finished[0]);

        const test::BareRun run(hostOptions());
        const auto saved = SaveDataManager::getInstance().getGameSavedData("ZarnholtSlot1");
        ASSERT_TRUE(saved && saved->gold) << "round " << round;
        // The next child counts on from here, because the increments of the last one happened in
        // its own copy of the memory.
        stored = *saved->gold;
        ASSERT_THAT(stored, testing::AnyOf(lastFinished, lastFinished + 1));
        ASSERT_EQ(saved->dicLvlsScore, recordNumber(stored).dicLvlsScore);
    }
}

} // namespace
} // namespace game
