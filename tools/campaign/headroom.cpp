// headroom [--seed N]
//
// Measures how hard each level is: by how much its army must grow before the good player loses. See docs/levels.md.

#include "campaign/Campaign.h"
#include "embedded/data.h"
#include "playtest/Arguments.h"

#include <pugixml.hpp>

#include <cmath>
#include <iostream>
#include <sstream>

namespace campaign {
namespace {

constexpr double GROWTH_STEP = 1.1;
constexpr double MOST_GROWTH = 6;

/// The levels with `factor` times the enemies, released in about the same time.
std::string crowdedLevels(double factor) {
    const std::string_view text = embedded::data("levels.xml");
    pugi::xml_document levels;
    levels.load_buffer(text.data(), text.size());
    for (const pugi::xpath_node& found : levels.select_nodes("//enemy")) {
        pugi::xml_text amount = found.node().child("amount").text();
        pugi::xml_text delay = found.node().child("delay").text();
        const int grown = static_cast<int>(std::lround(amount.as_int() * factor));
        delay = delay.as_int() * amount.as_int() / grown;
        amount = grown;
    }
    std::ostringstream out;
    levels.save(out);
    return out.str();
}

/// The smallest factor at which the level is lost.
double headroomOf(const Save& save, int level, std::uint64_t seed) {
    double factor = 1;
    while (factor < MOST_GROWTH) {
        const playtest::DriverOptions options{.host = {.seed = seed}, .data = {{"levels.xml", crowdedLevels(factor)}}};
        if (!playFromSave(save, level, goodTactic(), options).won) break;
        factor *= GROWTH_STEP;
    }
    return factor;
}

int run(int argc, char** argv) {
    std::uint64_t seed = 1;
    playtest::readOptions(argc, argv, {{"--seed", [&](const std::string& value) { seed = playtest::toSeed(value); }}});

    int level = 0;
    for (const Save& save : playWell(seed)) {
        const double headroom = std::round(headroomOf(save, ++level, seed) * 100) / 100;
        std::cout << nlohmann::ordered_json{{"level", level}, {"headroom", headroom}} << std::endl;
    }
    return 0;
}

} // namespace
} // namespace campaign

int main(int argc, char** argv) {
    return playtest::runTool("headroom", [&] { return campaign::run(argc, argv); });
}
