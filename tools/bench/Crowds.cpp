#include "bench/Benchmarks.h"
#include "bench/Measure.h"
#include "game/model/TowersProxy.h"
#include "game/model/UnitsProxy.h"
#include "game/view/towers/ITower.h"
#include "game/view/units/IUnit.h"
#include "support/TestLevel.h"

namespace bench {
namespace {

test::TestLevel siegeBy(int enemies) {
    constexpr std::array KINDS{"e_2_01", "e_2_02", "e_3_01", "e_3_03", "e_5_01"};
    constexpr int ARRIVAL_MILLISECONDS = 8000;
    const int amount = enemies / static_cast<int>(2 * KINDS.size());

    test::TestLevel level{.enemies = {}};
    for (const char* side : {"left", "right"})
        for (const char* kind : KINDS)
            level.enemies.push_back({kind, side, amount, 0, ARRIVAL_MILLISECONDS / amount});
    for (const int col : {5, 7})
        for (int row = 3; row <= 6; ++row)
            level.towers.push_back({"b_" + std::to_string(row - 1), {row, col}});
    return level;
}

/// Nobody may die, or the crowd would not keep its size.
void healEverybody() {
    constexpr double PLENTY = 1e6;
    for (const auto& tower : engine::proxy<game::TowersProxy>().arrTowersOnField)
        tower->setHp(PLENTY);
    for (const auto& unit : engine::proxy<game::UnitsProxy>().arrUnitsOnField())
        unit->setHp(PLENTY);
}

/// The mean of the rules and animation for one frame, once all have arrived and are fighting.
double millisecondsPerFrame(int enemies) {
    constexpr int FRAMES = 600;
    test::Battle battle(siegeBy(enemies));
    battle.onFrame = healEverybody;
    const auto allHaveCome = [&] { return engine::proxy<game::UnitsProxy>().unitsEnemyLen() == enemies; };
    if (!battle.waitUntil(allHaveCome, 60)) throw std::runtime_error("the crowd did not gather");

    double total = 0;
    for (int i = 0; i < FRAMES; ++i) {
        total += millisecondsOf([&] { battle.host().frames(); });
        healEverybody();
    }
    return total / FRAMES;
}

} // namespace

void crowds() {
    // Other work on the machine only ever adds time, so the quickest of a few tries is the truest.
    const auto best = [](int enemies) {
        return std::min({millisecondsPerFrame(enemies), millisecondsPerFrame(enemies), millisecondsPerFrame(enemies)});
    };
    report("a frame with 1,000 enemies, against one with 100", best(1000) / best(100), 15, "times");
}

} // namespace bench
