#pragma once

#include "game/Engine.h"

#include <string>

namespace game {

class ScoreProxy;
struct LevelResult;

/// The three parts of a won level's score.
struct LevelScore {
    int time = 0;
    int towers = 0;
    int life = 0;

    int total() const { return time + towers + life; }
};

/// Runs the time score during play and keeps the save slot's best score of each level, and their total. The slot's
/// saved scores are taken in when they are first asked for.
class ScoreManager : public engine::Singleton<ScoreManager> {
public:
    ScoreManager();

    void setStartTimeScore();
    void tickTimeSrore(double tick);
    int getScoreByTime() const { return _timeScore; }

    /// What a won level is worth: speed, thrift with towers and the base tower's health.
    static LevelScore getLevelScore(const LevelResult& result);

    /// The level's best, 0 when it has none.
    int getScoreLvl(const std::string& lvlId);
    void addScoreLvl(const std::string& lvlId, int score);
    void updateTotalScore();
    int getTotalScore();
    /// Drops the scores held, so that those of the slot now in use are read. Call when a slot is picked or deleted.
    void forgetScores();

private:
    void takeSavedScores();

    ScoreProxy& _scoreProxy;
    /// What is left of the current second of play.
    double _sec = 1;
    int _timeScore = 0;
    bool _areScoresTaken = false;
    bool _isFirstScore = true;
};

} // namespace game
