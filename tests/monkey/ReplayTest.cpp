/*
 * Checks that a random session leaves a script from which playtest reaches the same state, and
 * that the supervisor prints the latest script only when the supervised work ends badly.
 */
#include "monkey/Monkey.h"
#include "monkey/Supervisor.h"
#include "monkey/Tally.h"
#include "platform/Stores.h"
#include "platform/native/Files.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <csignal>
#include <sstream>

namespace monkey {
namespace {

/// Does what the script's first line says, and gives what playtest prints.
std::string replay(const std::string& script) {
    const TemporaryFolder folder;
    const std::string file = folder.path() / "script";
    const std::string output = folder.path() / "output";
    platform::writeFile(file, platform::toBytes(script));
    // Here sed picks the lines that begin with the mark #$ and strips it, and sh runs them with
    // the playtest program as its first argument and the script as its second. The exit status
    // checked below is that of sh, the last command in the pipe.
    const std::string command = "sed -n 's/^#[$] //p' " + file + " | sh -s '" +
                                (platform::programFolder() / "playtest").string() + "' " + file + " >" + output;
    EXPECT_EQ(std::system(command.c_str()), 0);
    return std::string(platform::asText(platform::readFile(output).value()));
}

TEST(MonkeyReplay, ThePrintedScriptEndsInTheStateOfTheBreach) {
    for (const std::uint64_t seed : {1, 2, 3}) {
        Dice dice(seed);
        Tally tally;
        std::stringstream script;
        // Set-up and monkey draw from the same dice, one after the other, so the seed fixes the
        // whole session.
        const auto setup = monkey::Setup::draw(dice);
        ASSERT_FALSE(setup.saves.empty());
        Session session(setup, script, tally);
        Monkey monkey(session, dice);
        while (tally.battleSeconds < 60)
            monkey.act();

        // The breach comes in the first frame of a longer wait.
        for (const char* file : SLOT_FILES)
            session.driver().host().storage().write(file, "{}");
        EXPECT_THROW(session.frames(100), Breach);
        // The replay must stop in the same frame as the session, although the wait was meant to
        // last 100. The line break is the one playtest prints after its JSON.
        EXPECT_EQ(replay(script.str()), session.driver().state().toJson() + '\n');
    }
}

TEST(MonkeyReplay, OnlyTheLastScriptIsPrintedAndOnlyIfTheGameDies) {
    const std::pair<void (*)(), const char*> endings[] = {
        {[] {}, ""},
        {[] { throw Breach("made up"); }, "second\n"},
        {[] { std::raise(SIGKILL); }, "second\n# The game crashed: Killed\n"},
        {[] { std::raise(SIGALRM); }, "second\n# The game hung: Alarm clock\n"},
    };
    for (const auto& [end, expected] : endings) {
        Supervisor supervisor;
        std::ostringstream printed;
        // The work has to run in another process, since SIGKILL would otherwise end this test as
        // well.
        const bool endedWell = supervisor.run(
            [&, end = end] {
                // Flushed at once, because a process that is killed gets no chance to empty its
                // buffers.
                supervisor.beginSession() << "the first session\n" << std::flush;
                supervisor.beginSession() << "second\n" << std::flush;
                end();
            },
            printed);
        EXPECT_EQ(printed.str(), expected);
        EXPECT_EQ(endedWell, printed.str().empty());
    }
}

} // namespace
} // namespace monkey
