#pragma once

#include <string_view>

namespace bench {

// Each measures and prints its figures.

/// The engine alone: 2,000 moving sprites over a full background.
void sprites();

/// The campaign as the good player plays it: its busiest level, and its busiest frame.
void battles();

/// How the cost of a frame grows with the number of enemies.
void crowds();

/// Start-up time and peak memory of the real desktop host, which runs in a process of its own.
void launch();

/// That process is this program again, started with LAUNCH_ARGUMENT.
inline constexpr std::string_view LAUNCH_ARGUMENT = "--launched";
int runLaunchedGame();

} // namespace bench
