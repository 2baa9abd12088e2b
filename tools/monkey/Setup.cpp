/*
 * Draws the start of a launch and expresses it twice: as options for the driver and as shell
 * commands for a replay. Session uses both and writes the saves into storage itself. Whatever is
 * added to one form must be added to the other, or a replay starts from a different game.
 */
#include "monkey/Setup.h"

#include "game/model/data/GameIDs.h"
#include "monkey/Dice.h"
#include "monkey/Sight.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <sstream>

namespace monkey {
namespace {

constexpr const char* EDITIONS[] = {"desktop", "desktop", "web", "partner", "ios", "android"};
constexpr double ODD_STEPS[] = {0.02, 0.05, 0.1};
constexpr int MOST_GOLD = 20'000;

constexpr const char* TOWER_KINDS[] = {game::GameIDs::TOWER_BASE,    game::GameIDs::TOWER_WALL,
                                       game::GameIDs::TOWER_ARCHERY, game::GameIDs::TOWER_RIFLES,
                                       game::GameIDs::TOWER_CANNON,  game::GameIDs::TOWER_BALLISTA,
                                       game::GameIDs::TOWER_DRAGON};

// Builds a save as JSON. If `reached` is 3, level 3 is available, levels 1 and 2 are finished with
// at least one star each, and later levels have no entry.
std::string drawSlot(Dice& dice) {
    using namespace game::Constants;
    // The victory screen lies behind the last level, so that one gets more than its share.
    const int reached = dice.chance(0.3) ? LEVEL_COUNT : dice.whole(1, LEVEL_COUNT);
    nlohmann::json slot{{"gold", dice.whole(0, MOST_GOLD)}, {"lastCompletedLvl", reached}, {"maxLevel", LEVEL_COUNT}};

    auto& states = slot["objLevelsStates"];
    states["level_" + std::to_string(reached)] = {{"state", toText(LEVEL_STATE_AVAILABLE)}};
    for (int won = 1; won < reached; ++won)
        states["level_" + std::to_string(won)] = {{"state", toText(LEVEL_STATE_FINISHED)},
                                                  {"stLen", dice.whole(1, MAX_STARS)}};

    // A monkey needs all the help it can get to win.
    const int least = dice.chance(0.5) ? MAX_UPGRADE_LEVEL : 0;
    // In half the slots `least` equals the maximum, so every line is fully upgraded; in the rest
    // each line is drawn on its own from 0 up.
    for (const char* kind : TOWER_KINDS)
        for (const char* line : {"lvlLife", "lvlAmount"})
            slot["towUpLvls"][kind][line] = dice.whole(least, MAX_UPGRADE_LEVEL);
    return slot.dump();
}

} // namespace

Setup Setup::draw(Dice& dice) {
    Setup setup;
    setup.seed = dice.whole(1, std::numeric_limits<int>::max());
    setup.edition = dice.oneOf(EDITIONS);
    if (dice.chance(0.2)) setup.step = dice.oneOf(ODD_STEPS);
    // A slot that is passed over gets no file at all.
    for (const char* file : SLOT_FILES)
        if (dice.chance(0.8)) setup.saves[file] = drawSlot(dice);
    return setup;
}

playtest::DriverOptions Setup::driverOptions() const {
    // value() throws if the edition has an unknown name.
    return {.host = {.edition = platform::editionNamed(edition).value(), .seed = seed, .step = step}};
}

std::string Setup::scriptHeader() const {
    std::ostringstream header;
    // Enough digits for `step` to be read back as the same double; a rounded step would let the
    // replay drift.
    header.precision(std::numeric_limits<double>::max_digits10);
    header << "# To replay, save this as FILE and run: sed -n 's/^#[$] //p' FILE | sh -s build/release/playtest FILE\n"
           << "#$ saves=$(mktemp -d) && trap 'rm -r \"$saves\"' EXIT\n";
    // Single quotes hold the JSON together in the shell, so a save must not contain an apostrophe.
    for (const auto& [file, text] : saves)
        header << "#$ echo '" << text << "' >\"$saves/" << file << "\"\n";
    header << "#$ \"$1\" --seed " << seed << " --edition " << edition << " --step " << step
           << " --saves \"$saves\" \"$2\"\n";
    return header.str();
}

} // namespace monkey
