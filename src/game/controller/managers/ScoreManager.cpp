/*
 * Counts the time score down during play, prices a won level and keeps the slot's scores in
 * ScoreProxy. Every method that reads or changes the saved scores first calls takeSavedScores,
 * which loads them once until forgetScores allows another load. Saving them back is left to
 * others.
 */
#include "game/controller/managers/ScoreManager.h"

#include "game/controller/managers/SaveDataManager.h"
#include "game/model/ScoreProxy.h"
#include "game/model/vo/ScreenRequests.h"

#include <algorithm>
#include <utility>

namespace game {

namespace {

constexpr int START_TIME_SCORE = 1000;
constexpr double POINTS_A_LOST_TOWER = 50;
/// What it costs to use as many towers as the field can hold.
constexpr double POINTS_A_FULL_FIELD = 500;
constexpr int POINTS_A_PERCENT_OF_LIFE = 10;

} // namespace

ScoreManager::ScoreManager() : _scoreProxy(proxy<ScoreProxy>()) {}

void ScoreManager::setStartTimeScore() {
    _sec = 1;
    _timeScore = START_TIME_SCORE;
}

// The point is taken on the tick after the second has run below 0, and that tick is not itself
// counted. With ticks of 0.25, five bring 1 down to -0.25 and the sixth takes the point.
void ScoreManager::tickTimeSrore(double tick) {
    if (_sec < 0) {
        --_timeScore;
        _sec = 1;
    } else {
        _sec -= tick;
    }
}

LevelScore ScoreManager::getLevelScore(const LevelResult& result) {
    // With R 1000, B 2, D 3 and N 10 this gives 1000 - 100 - 250 = 650. A negative result counts
    // as 0.
    const TowersWinData& towers = result.tData;
    const double towersScore =
        towers.R - POINTS_A_LOST_TOWER * towers.B - POINTS_A_FULL_FIELD * (towers.B + towers.D) / towers.N;
    return {.time = result.timeScore,
            .towers = std::max(toInt(towersScore), 0),
            .life = result.baseTowerHpPerc * POINTS_A_PERCENT_OF_LIFE};
}

void ScoreManager::takeSavedScores() {
    if (std::exchange(_areScoresTaken, true)) return;
    const SaveRecord saved = SaveDataManager::getInstance().getGameSavedData().value_or(SaveRecord{});
    _scoreProxy.dicScoreLvl = saved.dicLvlsScore.value_or(LevelScores{});
    _scoreProxy.totalScore = saved.score.value_or(0);
}

void ScoreManager::forgetScores() {
    _scoreProxy.dicScoreLvl.clear();
    _scoreProxy.totalScore = 0;
    _areScoresTaken = false;
    _isFirstScore = true;
}

int ScoreManager::getScoreLvl(const std::string& lvlId) {
    takeSavedScores();
    const auto best = _scoreProxy.dicScoreLvl.find(lvlId);
    return best == _scoreProxy.dicScoreLvl.end() ? 0 : best->second;
}

void ScoreManager::addScoreLvl(const std::string& lvlId, int score) {
    // The load must come first, or a later one would overwrite the score set here. The score
    // replaces the old one without comparison.
    takeSavedScores();
    _scoreProxy.dicScoreLvl[lvlId] = score;
}

void ScoreManager::updateTotalScore() {
    takeSavedScores();
    // Summed as a real: the bests come from the player's disk and may be of any size.
    double sum = 0;
    for (const auto& [level, best] : _scoreProxy.dicScoreLvl)
        sum += best;

    // The first sum after a load may not fall below the saved total: bests of 4200 leave a saved
    // 5000 standing. Later sums have only 0 as their floor, and reading the total through
    // getTotalScore also ends this protection.
    const int atLeast = std::exchange(_isFirstScore, false) ? _scoreProxy.totalScore : 0;
    _scoreProxy.totalScore = std::max(toInt(sum), atLeast);
}

int ScoreManager::getTotalScore() {
    takeSavedScores();
    _isFirstScore = false;
    return _scoreProxy.totalScore;
}

} // namespace game
