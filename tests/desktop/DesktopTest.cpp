// The real program in a real window. CTest runs these under Xvfb.

#include "platform/native/Files.h"
#include "playtest/Player.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

namespace {

namespace fs = std::filesystem;

/// A run of the program with its own saves, its log caught in a file.
class Program {
public:
    Program(const fs::path& program, const std::string& environment) {
        // Mesa is unloaded before the leak check, which then cannot tell what it still holds.
        const std::string command = "exec env ASAN_OPTIONS=detect_leaks=0 ALSOFT_DRIVERS=null " + environment +
                                    " XDG_DATA_HOME=\"$1\" \"$0\" 2>\"$1/log\"";
        const char* arguments[] = {"sh", "-c", command.c_str(), program.c_str(), _home.path().c_str(), nullptr};
        if (posix_spawnp(&_process, "sh", nullptr, nullptr, const_cast<char**>(arguments), environ) != 0)
            throw std::runtime_error("Cannot start " + program.string());
    }

    ~Program() {
        if (_process > 0) quit();
    }

    int awaitExit() {
        int status = 0;
        waitpid(std::exchange(_process, 0), &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    int quit() {
        kill(_process, SIGTERM);
        return awaitExit();
    }

    /// Any slot, since a second click on Play may land on one.
    bool hasSavedGame() const {
        const auto has = [this](const char* file) { return fs::exists(_home.path() / "zarnholt" / file); };
        return has("ZarnholtSlot1.json") || has("ZarnholtSlot2.json") || has("ZarnholtSlot3.json");
    }

    std::string log() const { return std::string(platform::asText(platform::readFile(_home.path() / "log").value())); }

private:
    TemporaryFolder _home;
    pid_t _process = 0;
};

fs::path builtProgram() {
    return platform::programFolder() / "zarnholt";
}

TEST(Desktop, AResizedWindowTakesClicksSavesAndQuits) {
    // The headless game tells where things are.
    playtest::Player rehearsal;
    rehearsal.awaitForm("FormMenu");
    const engine::Point play = rehearsal.centerOf("Button_Play");
    rehearsal.tap(play);
    rehearsal.wait(2);
    const engine::Point slot = rehearsal.centerOfSaveSlot(1);

    Program program(builtProgram(), "");
    const auto inWindow = [](const std::string& action) {
        const std::string command = "xdotool search --sync --onlyvisible --name ^Zarnholt$ " + action + " >/dev/null";
        [[maybe_unused]] const int status = std::system(command.c_str());
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    };
    // At 1000 x 384 the stage has half its size and begins 244 pixels from the left.
    const auto click = [&](engine::Point point) {
        inWindow("mousemove --window %1 " + std::to_string(static_cast<int>(244 + point.x / 2)) + ' ' +
                 std::to_string(static_cast<int>(point.y / 2)) + " click 1");
    };
    for (int attempt = 0; attempt < 60 && !program.hasSavedGame(); ++attempt) {
        inWindow("windowsize %1 1000 384");
        click(play);
        click(slot);
    }
    EXPECT_TRUE(program.hasSavedGame()) << program.log();
    EXPECT_EQ(program.quit(), EXIT_SUCCESS) << program.log();
}

TEST(Desktop, WithoutADisplayItSaysSoAndFails) {
    Program program(builtProgram(), "DISPLAY= WAYLAND_DISPLAY=none");
    EXPECT_EQ(program.awaitExit(), EXIT_FAILURE);
    EXPECT_THAT(program.log(), testing::HasSubstr("no display"));
}

TEST(Desktop, WithoutItsAssetsItNamesTheFileAndFailsWithoutWaitingAtTheMessageBox) {
    const TemporaryFolder elsewhere;
    fs::copy_file(builtProgram(), elsewhere.path() / "zarnholt");
    Program program(elsewhere.path() / "zarnholt", "");
    EXPECT_EQ(program.awaitExit(), EXIT_FAILURE);
    EXPECT_THAT(program.log(), testing::HasSubstr("dep/xml/assets_1.xml"));
}

} // namespace
