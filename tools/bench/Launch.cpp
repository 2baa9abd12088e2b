/*
 * Starts this program a second time as a child process and measures it from outside. The child
 * runs the game, prints a line at the menu's fade, taps its way into a battle and exits. The
 * parent stops its clock at the first character from the pipe, then waits for the exit before it
 * reads the peak memory.
 */
#include "bench/Benchmarks.h"
#include "bench/Measure.h"
#include "engine/Engine.h"
#include "game/Application.h"
#include "playtest/Player.h"

#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace bench {
namespace {

/// The game as the desktop runs it. It prints a line when the menu's fade has been drawn for the first time, then taps
/// its way into a battle, by when every sound is decoded too, and leaves.
class WatchedGame : public game::Application {
public:
    using Application::Application;

    void draw() override {
        Application::draw();
        // Counting starts at the first frame with the gate up, and then goes on whether or not the
        // gate stays up.
        if (_framesShown == 0 && !playtest::isGateUp()) return;
        if (++_framesShown == 1) {
            std::puts("fading");
            // Output to a pipe is buffered, so without the flush the parent would not see the line
            // at this moment.
            std::fflush(stdout);
        }
        if (_framesShown % FRAMES_PER_STEP == 0) takeStep(_framesShown / FRAMES_PER_STEP);
    }

private:
    // Two seconds' worth of frames: at a rate of 60, the steps would fall on frames 120, 240 and
    // so on.
    static constexpr int FRAMES_PER_STEP = 2 * platform::FRAME_RATE;

    void takeStep(int step) {
        using playtest::Player;
        switch (step) {
        case 1: return tap(Player::centerOf("Button_Play"));
        case 2: return tap(Player::centerOfSaveSlot(1));
        case 3: return tap(Player::centerOf("BattleMarker_level_1"));
        case 4: return tap(Player::centerOf("Button_Close"));
        case 5: return;
        // Ends the process from inside a frame, with the status 0 that launch() asks for.
        default: std::quick_exit(EXIT_SUCCESS);
        }
    }

    void tap(engine::Point position) {
        using Phase = platform::PointerEvent::Phase;
        const engine::Point pixel = engine::Engine::getInstance().stageToWindow() * position;
        for (const Phase phase : {Phase::Down, Phase::Up})
            pointer({phase, pixel.x, pixel.y});
    }

    int _framesShown = 0;
};

} // namespace

int runLaunchedGame() {
    return platform::run([](platform::Host& host) { return std::make_unique<WatchedGame>(host); });
}

void launch() {
    // No display, no loudspeaker, and none of the player's saves.
    std::string saves = std::filesystem::temp_directory_path() / "zarnholt-bench-XXXXXX";
    // mkdtemp writes the chosen name over the X's in place.
    if (!mkdtemp(saves.data())) throw std::runtime_error("cannot make " + saves);
    setenv("XDG_DATA_HOME", saves.c_str(), 1);
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);

    // The shell's parent is this process, so the path leads to this very program, and exec puts
    // the game in the shell's place.
    const std::string command = "exec /proc/$PPID/exe " + std::string(LAUNCH_ARGUMENT) + " 2>/dev/null";
    std::FILE* game = nullptr;
    bool hasFaded = false;
    const double milliseconds = millisecondsOf([&] {
        game = popen(command.c_str(), "r");
        hasFaded = game && std::fgetc(game) != EOF;
    });
    // pclose comes before hasFaded in the condition, so the child is waited for even if it printed
    // nothing. Only children that were waited for count in getrusage below.
    const bool hasSucceeded = game && pclose(game) == 0 && hasFaded;
    std::filesystem::remove_all(saves);
    if (!hasSucceeded) throw std::runtime_error("the game did not run");

    rusage usage{};
    getrusage(RUSAGE_CHILDREN, &usage);
    // On Linux ru_maxrss is in kilobytes: 204,800 is reported as 200 MB.
    report("launch to the first frame of the menu's fade", milliseconds / 1000, 0.7, "s");
    report("peak memory, from launch into a battle", static_cast<double>(usage.ru_maxrss) / 1024, 280, "MB");
}

} // namespace bench
