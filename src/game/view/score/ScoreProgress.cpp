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
    : _tf(std::move(tf)), _totalScore(currScore), _score(currScore) {
    _tf->setText(std::to_string(_score));
}

void ScoreProgress::updateSrore(const ScoreUpdate& data) {
    const double oldTotal = _totalScore;
    _score = _totalScore;
    _totalScore = data.add ? toInt(oldTotal + data.score) : data.score;
    _minStep = toInt(std::abs(_totalScore - oldTotal) / ROLL_TICKS);
    postNotification(UPDATED_RESOURCE, {.id = id, .value = _totalScore, .sc = data.add ? data.score : 0});
}

void ScoreProgress::onTick(double /*step*/) {
    if (_score != _totalScore) {
        const double roll = std::floor(_minStep + engine::random() * (_minStep + ROLL_EXTRA));
        _score = toInt(std::clamp<double>(_totalScore, _score - roll, _score + roll));
    }
    _tf->setText(std::to_string(_score));
}

} // namespace game
