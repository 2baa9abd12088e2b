/*
 * Plays one level in a loop: look at the field, ask the tactic for at most one move, make it with
 * the pointer, and pause. The loop ends when the result or the defeat opens, and the report is
 * then read from the screen and the purse.
 */
#include "campaign/Battle.h"

#include "engine/display/MovieClip.h"
#include "game/controller/managers/ResourcesManager.h"
#include "game/model/GameProxy.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace campaign {
namespace {

using playtest::Player;

/// From the end of one drag to the start of the next: the pace of a person in no panic.
constexpr double SECONDS_BETWEEN_MOVES = 1.5;
// The shorter pause, used when the tactic had no move to make.
constexpr double SECONDS_BETWEEN_LOOKS = 0.5;
constexpr double STALLED_AFTER_SECONDS = 600;

/// Makes a move with the pointer.
struct Hand {
    // std::visit picks the overload that fits the kind of move.
    void operator()(const Build& build) const { player.dropTower(build.tower, build.cell); }
    void operator()(const Shift& shift) const { player.moveTower(shift.from, shift.to); }
    void operator()(const Cast& cast) const { player.cast(cast.spell, Player::centerOf(cast.cell)); }

    Player& player;
};

bool isWon() {
    return playtest::isOpen("ComponentPopUpResult");
}

bool isOver() {
    return isWon() || playtest::isOpen("ComponentPopUpFail");
}

int purse() {
    return game::ResourcesManager::getInstance().getCurrentGold();
}

int litStars() {
    int lit = 0;
    playtest::forEachVisible([&](const engine::DisplayObject& object) {
        // A star counts as lit once its clip has left frame 0.
        const auto* clip = dynamic_cast<const engine::MovieClip*>(&object);
        if (clip && clip->name.starts_with("star_") && clip->currentFrame() > 0) ++lit;
    });
    return lit;
}

} // namespace

std::string LevelReport::toJson() const {
    // The keys keep this order, and seconds are rounded to tenths: 83.26 becomes 83.3.
    const nlohmann::ordered_json line{{"level", level}, {"won", won},
                                      {"stars", stars}, {"seconds", std::round(seconds * 10) / 10},
                                      {"gold", gold},   {"spent", spent}};
    return line.dump();
}

LevelReport fight(Player& player, int level, const Tactic& tactic) {
    constexpr double STARS_LIGHT_IN_SECONDS = 2;
    player.startLevel(level);
    const int goldBefore = purse();
    const int firstFrame = player.host().frameCount();
    // Counted in frames, so the speed of the machine does not matter.
    const auto seconds = [&] { return (player.host().frameCount() - firstFrame) * platform::FRAME_TIME; };

    for (double pause = SECONDS_BETWEEN_MOVES; !player.waitUntil(isOver, pause);) {
        if (seconds() > STALLED_AFTER_SECONDS) throw std::runtime_error("level " + std::to_string(level) + " stalled");
        const auto move = tactic(Battlefield::look());
        if (move) std::visit(Hand{player}, *move);
        pause = move ? SECONDS_BETWEEN_MOVES : SECONDS_BETWEEN_LOOKS;
    }

    // The time is taken before the wait for the stars, which would otherwise add two seconds to
    // it.
    LevelReport report{.level = level, .won = isWon(), .seconds = seconds()};
    player.wait(STARS_LIGHT_IN_SECONDS);
    // After a defeat, stars and gold keep their zeros. The money spent is filled in by the caller,
    // since the shop comes later.
    if (report.won) {
        report.stars = litStars();
        report.gold = purse() - goldBefore;
    }
    return report;
}

} // namespace campaign
