// Prints the game's speed and memory figures, each beside its budget. Build it with the release preset.

#include "bench/Benchmarks.h"
#include "playtest/Arguments.h"

int main(int argc, char** argv) {
    if (argc == 2 && argv[1] == bench::LAUNCH_ARGUMENT) return bench::runLaunchedGame();

    return playtest::runTool("bench", [] {
        bench::launch();
        bench::sprites();
        bench::battles();
        bench::crowds();
        return 0;
    });
}
