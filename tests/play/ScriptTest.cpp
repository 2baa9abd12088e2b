/*
 * Runs script lines against a driver and reads back the JSON they print. Commands advance the
 * driver by a fixed number of frames, while "state" prints what is going on without advancing it.
 * State carries over from line to line, so the order of commands matters. Bad lines must throw
 * BadCommand and leave the frame count alone.
 */
#include "playtest/Script.h"

#include "playtest/Arguments.h"
#include "support/TestLevel.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <sstream>

namespace playtest {
namespace {

/// Runs the lines and gives what they printed.
std::vector<nlohmann::json> runLines(Driver& driver, std::initializer_list<std::string_view> lines) {
    // Each printed line must be one whole JSON value. A BadCommand passes straight through to the
    // caller, which the test of bad commands relies on.
    std::stringstream out;
    for (const std::string_view line : lines)
        runCommand(driver, line, out);

    std::vector<nlohmann::json> printed;
    for (std::string line; std::getline(out, line);)
        printed.push_back(nlohmann::json::parse(line));
    return printed;
}

TEST(Script, EachCommandTakesItsFrames) {
    Driver driver;
    // Seconds turn into frames at 31 a second: "wait 4" is 4 * 31 = 124, and "wait 0.01" is 0.31
    // of a frame, rounded up to 1.
    const std::pair<std::string_view, int> cases[] = {{"", 0},         {"# frames 9", 0},   {"frames 3 # 4", 3},
                                                      {"wait 4", 124}, {"wait 0.01", 1},    {"down 1 1 2", 1},
                                                      {"move 2 2", 1}, {"up 2 2 2", 1},     {"tap 1 1", 2},
                                                      {"focus 1", 0},  {"drag 1 1 9 9", 10}};
    int frame = 0;
    for (const auto& [line, frames] : cases) {
        // One driver runs all the cases, so the expected count adds up: 3 after "frames 3", then
        // 127 after "wait 4".
        frame += frames;
        EXPECT_EQ(runLines(driver, {line, "state"}).at(0)["frame"], frame) << line;
    }
}

TEST(Script, BadCommandsAreRefused) {
    Driver driver;
    for (const std::string_view line :
         {"jump", "frames", "frames 1.5", "wait -1", "tap 1", "tap 1 y", "focus 2", "state 1", "press Button_None"})
        EXPECT_THROW(runLines(driver, {line}), BadCommand) << line;
    // Even "tap 1 y", whose first number is fine, must be refused before a frame is played.
    EXPECT_EQ(driver.state().frame, 0);
}

TEST(Script, StepIsSecondsOrAFraction) {
    EXPECT_EQ(toStep("0.25"), 0.25);
    EXPECT_EQ(toStep("1/4"), 0.25);
    for (const std::string_view word : {"0", "-1", "1/0", "1/", "fast"})
        EXPECT_THROW(toStep(word), BadCommand) << word;
}

TEST(Script, StateShowsTheFieldAndEachSoundOnce) {
    test::TestLevel level;
    level.towers.push_back({"b_1", {5, 6}});
    level.enemies = {{.id = "e_2_01"}};
    test::Battle battle(level);
    // The press lands on the tower in row 5, just above the base at y = 516, and lifts it.
    const auto states = runLines(battle, {"state", "down 516 463", "state"});

    const auto& standing = states.at(0);
    EXPECT_EQ(standing["form"], "FormGame");
    EXPECT_EQ(standing["appState"], "app_state_gameplay");
    EXPECT_EQ(standing["towers"][0].dump(), R"({"col":6,"hp":300,"id":"TowerBase","row":6,"x":516,"y":516})");
    EXPECT_EQ(standing["towers"][1]["row"], 5);
    EXPECT_EQ(standing["units"][0]["id"], "UnitGoblin");
    EXPECT_EQ(standing["units"][0]["frozen"], false);
    EXPECT_EQ(standing["texts"]["tfTowers"], "1/8");
    EXPECT_FALSE(standing["sounds"].empty());

    const auto& lifted = states.at(1);
    // A tower in the hand belongs to no row.
    EXPECT_TRUE(lifted["towers"][1]["row"].is_null());
    // The first "state" has already handed over the sounds played until then, so they must not
    // appear again.
    EXPECT_TRUE(lifted["sounds"].empty());
}

} // namespace
} // namespace playtest
