// monkey [--seed N] [--minutes M]
//
// Plays at random for M game minutes. If the game breaks, it prints a playtest script that replays it and exits 1.
// See docs/monkey.md.

#include "monkey/Monkey.h"
#include "monkey/Supervisor.h"
#include "monkey/Tally.h"
#include "playtest/Arguments.h"

#include <algorithm>
#include <iostream>

namespace monkey {
namespace {

/// The game is launched afresh this often, for new saves and a script that is short enough to read.
constexpr double SESSION_SECONDS = 480;

void playSession(Dice& dice, double seconds, std::ostream& script, Tally& tally) {
    {
        Session session(Setup::draw(dice), script, tally);
        Monkey monkey(session, dice);
        while (session.seconds() < seconds)
            monkey.act();
    }
    if (const std::size_t left = engine::DisplayObject::liveCount())
        throw Breach(std::to_string(left) + " display objects outlive the game");
}

int run(int argc, char** argv) {
    std::uint64_t seed = 1;
    double seconds = SESSION_SECONDS;
    playtest::readOptions(argc, argv,
                          {{"--seed", [&](const std::string& value) { seed = playtest::toSeed(value); }},
                           {"--minutes", [&](const std::string& value) { seconds = playtest::toAmount(value) * 60; }}});

    Supervisor supervisor;
    const auto play = [&] {
        Dice dice(seed);
        Tally tally;
        while (tally.seconds < seconds)
            playSession(dice, std::min(SESSION_SECONDS, seconds - tally.seconds), supervisor.beginSession(), tally);
        std::cerr << "Seed " + std::to_string(seed) + " found nothing in " + tally.report() + '\n';
    };
    return supervisor.run(play, std::cout) ? 0 : 1;
}

} // namespace
} // namespace monkey

int main(int argc, char** argv) {
    return playtest::runTool("monkey", [&] { return monkey::run(argc, argv); });
}
