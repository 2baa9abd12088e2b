/*
 * Keeps the true total apart from the number on display. An update settles the total and announces
 * it, and the ticks then roll the display towards it.
 */
#include "game/view/score/ScoreProgress.h"

#include "engine/core/Numbers.h"
#include "game/model/data/NotificationsConsts.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace game {
namespace {

constexpr double ROLL_TICKS = 10;
/// Keeps a change of less than ten moving.
constexpr double ROLL_EXTRA = 5;

} // namespace

ScoreProgress::ScoreProgress(std::shared_ptr<TextField> tf, int currScore)
    : totalScore(currScore), score(currScore), _tf(std::move(tf)) {
    _tf->setText(std::to_string(score));
}

void ScoreProgress::updateSrore(const ScoreUpdate& data) {
    const double oldTotal = totalScore;
    // An unfinished roll jumps to its end, so the new one starts from the old total.
    score = totalScore;
    totalScore = data.add ? toInt(oldTotal + data.score) : data.score;
    _minStep = toInt(std::abs(totalScore - oldTotal) / ROLL_TICKS);
    postNotification(UPDATED_RESOURCE, {.id = id, .value = totalScore, .sc = data.add ? data.score : 0});
}

void ScoreProgress::onTick(double /*step*/) {
    if (score != totalScore) {
        // A change of 100 gives a _minStep of 10, and a roll of 10 plus a random part of up to 15.
        const double roll = std::floor(_minStep + engine::random() * (_minStep + ROLL_EXTRA));
        // The clamp works in both directions and stops the display from passing the total.
        score = toInt(std::clamp<double>(totalScore, score - roll, score + roll));
    }
    _tf->setText(std::to_string(score));
}

} // namespace game
