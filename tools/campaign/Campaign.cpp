#include "campaign/Campaign.h"

#include <nlohmann/json.hpp>

#include "campaign/Shopper.h"
#include "game/model/GameProxy.h"
#include "platform/Stores.h"

namespace campaign {
namespace {

using Save = nlohmann::json;

constexpr std::string_view SLOT_STORE = "ZarnholtSlot1";
constexpr int MOST_TRIES = 5;

playtest::DriverOptions withSeed(std::uint64_t seed) {
    playtest::DriverOptions options;
    options.host.seed = seed;
    return options;
}

/// Plays the level until it is won, leaving its result on screen. Gives the first try.
LevelReport win(playtest::Player& player, int level) {
    const LevelReport first = fight(player, level, goodTactic());
    bool won = first.won;
    for (int tries = 1; !won; ++tries) {
        if (tries == MOST_TRIES) throw std::runtime_error("the good player is stuck on level " + std::to_string(level));
        player.answer("ComponentPopUpFail", "Button_MainMenu");
        player.awaitForm("FormMap");
        won = fight(player, level, goodTactic()).won;
    }
    return first;
}

/// Gives the save as it was before each level.
std::vector<Save> playWell(std::uint64_t seed, const ReportHandler& onReport) {
    playtest::Player player(withSeed(seed));
    player.pickSlot();
    const int lastLevel = engine::proxy<game::GameProxy>().maxLevel;

    Shopper shopper;
    std::vector<Save> saves;
    for (int level = 1; level <= lastLevel; ++level) {
        saves.push_back(player.host().stores().open(SLOT_STORE).data());
        LevelReport report = win(player, level);
        if (level < lastLevel) {
            player.answer("ComponentPopUpResult", "Button_MainMenu");
            player.awaitForm("FormMap");
            report.spent = shopper.shop(player, /*spendAll=*/level + 1 == lastLevel);
        }
        onReport(report);
    }
    player.answer("ComponentPopUpResult", "Button_nextLevel");
    player.awaitForm("FormVictory");
    return saves;
}

Tactic tacticOf(PlayerKind kind, std::uint64_t seed) {
    switch (kind) {
    case PlayerKind::Idle: return idleTactic();
    case PlayerKind::Careless: return carelessTactic(seed);
    default: return goodTactic();
    }
}

LevelReport playFromSave(PlayerKind kind, std::uint64_t seed, int level, Save save) {
    if (kind == PlayerKind::Unupgraded) save.erase("towUpLvls");
    playtest::Player player(withSeed(seed));
    player.host().stores().open(SLOT_STORE).data() = std::move(save);
    player.pickSlot();
    return fight(player, level, tacticOf(kind, seed));
}

} // namespace

void playCampaign(PlayerKind kind, std::uint64_t seed, const ReportHandler& onReport) {
    if (kind == PlayerKind::Good) {
        playWell(seed, onReport);
        return;
    }
    const std::vector<Save> saves = playWell(seed, [](const LevelReport&) {});
    const int levels = static_cast<int>(saves.size());
    // Each level is a run of its own, and would repeat the luck of the last if it had the same seed.
    for (int level = 1; level <= levels; ++level)
        onReport(playFromSave(kind, seed * levels + level, level, saves[level - 1]));
}

} // namespace campaign
