// campaign [--seed N] [--player NAME]
//
// Plays all the levels of the real game and prints a line of JSON for each. See docs/levels.md.

#include "campaign/Campaign.h"
#include "playtest/Arguments.h"

#include <iostream>

namespace campaign {
namespace {

PlayerKind toPlayerKind(const std::string& name) {
    if (name == "good") return PlayerKind::Good;
    if (name == "idle") return PlayerKind::Idle;
    if (name == "careless") return PlayerKind::Careless;
    if (name == "unupgraded") return PlayerKind::Unupgraded;
    throw playtest::BadCommand("no such player: " + name + " (good, idle, careless or unupgraded)");
}

int run(int argc, char** argv) {
    std::uint64_t seed = 1;
    PlayerKind kind = PlayerKind::Good;
    playtest::readOptions(argc, argv,
                          {
                              {"--seed", [&](const std::string& value) { seed = playtest::toSeed(value); }},
                              {"--player", [&](const std::string& value) { kind = toPlayerKind(value); }},
                          });

    playCampaign(kind, seed, [](const LevelReport& report) { std::cout << report.toJson() << std::endl; });
    return 0;
}

} // namespace
} // namespace campaign

int main(int argc, char** argv) {
    return playtest::runTool("campaign", [&] { return campaign::run(argc, argv); });
}
