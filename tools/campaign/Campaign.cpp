/*
 * Plays whole campaigns, or single levels from a save. The good player goes through all levels in
 * one run, shopping between them, and leaves a save from before each level. Other kinds of player
 * start each level from those saves, so a bad result in one level does not carry over to the next.
 */
#include "campaign/Campaign.h"

#include "campaign/Shopper.h"
#include "game/model/GameProxy.h"
#include "platform/Stores.h"

namespace campaign {
namespace {

constexpr std::string_view SLOT_STORE = "ZarnholtSlot1";
// The first try counts too.
constexpr int MOST_TRIES = 5;

/// Plays the level until it is won, leaving its result on screen. Gives the first try.
LevelReport win(playtest::Player& player, int level) {
    const LevelReport first = fight(player, level, goodTactic());
    bool won = first.won;
    // `tries` is the number of fights already lost, so the fifth defeat throws instead of starting
    // a sixth.
    for (int tries = 1; !won; ++tries) {
        if (tries == MOST_TRIES) throw std::runtime_error("the good player is stuck on level " + std::to_string(level));
        player.answer("ComponentPopUpFail", "Button_MainMenu");
        player.awaitForm("FormMap");
        won = fight(player, level, goodTactic()).won;
    }
    return first;
}

// Only the careless tactic uses the seed. The unupgraded player shares the good tactic and differs
// in its save alone.
Tactic tacticOf(PlayerKind kind, std::uint64_t seed) {
    switch (kind) {
    case PlayerKind::Idle: return idleTactic();
    case PlayerKind::Careless: return carelessTactic(seed);
    default: return goodTactic();
    }
}

} // namespace

std::vector<Save> playWell(std::uint64_t seed, const ReportHandler& onReport) {
    playtest::Player player({.host = {.seed = seed}});
    player.pickSlot();
    const int lastLevel = engine::proxy<game::GameProxy>().maxLevel;

    Shopper shopper;
    std::vector<Save> saves;
    for (int level = 1; level <= lastLevel; ++level) {
        // Copied before the fight but after the previous level's shopping, so the entry at index 0
        // belongs to level 1.
        saves.push_back(player.host().stores().open(SLOT_STORE).data());
        LevelReport report = win(player, level);
        if (level < lastLevel) {
            player.answer("ComponentPopUpResult", "Button_MainMenu");
            player.awaitForm("FormMap");
            // With 10 levels, everything is spent after level 9, the last visit to the shop.
            report.spent = shopper.shop(player, /*spendAll=*/level + 1 == lastLevel);
        }
        onReport(report);
    }
    // The last result is left through its other button, and the run succeeds only if the victory
    // form follows.
    player.answer("ComponentPopUpResult", "Button_nextLevel");
    player.awaitForm("FormVictory");
    return saves;
}

LevelReport playFromSave(const Save& save, int level, const Tactic& tactic, playtest::DriverOptions options,
                         const std::function<void(playtest::Player&)>& prepare) {
    playtest::Player player(std::move(options));
    // The save has to be in the store before the slot is picked.
    player.host().stores().open(SLOT_STORE).data() = save;
    player.pickSlot();
    // Hooks are set here, before the level starts, so they see it from its first frame.
    if (prepare) prepare(player);
    return fight(player, level, tactic);
}

void playCampaign(PlayerKind kind, std::uint64_t seed, const ReportHandler& onReport) {
    if (kind == PlayerKind::Good) {
        playWell(seed, onReport);
        return;
    }
    std::vector<Save> saves = playWell(seed);
    int level = 0;
    for (Save& save : saves) {
        ++level;
        if (kind == PlayerKind::Unupgraded) save.erase("towUpLvls");
        // With one seed for all, every level would repeat the luck of the first.
        const std::uint64_t levelSeed = seed * saves.size() + level;
        // With 10 saves, seed 2 gives the levels 21 to 30 and seed 3 gives 31 to 40, so
        // neighbouring seeds share none.
        onReport(playFromSave(save, level, tacticOf(kind, levelSeed), {.host = {.seed = levelSeed}}));
    }
}

} // namespace campaign
