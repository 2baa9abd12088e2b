// Prints the game's speed and memory figures, each beside its budget. Build it with the release preset.

#include "Benchmarks.h"

int main() {
    bench::sprites();
}
