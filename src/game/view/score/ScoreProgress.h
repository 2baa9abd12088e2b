#pragma once

#include "engine/text/TextField.h"
#include "game/view/score/IScoreTF.h"

#include <memory>

namespace game {

/// The gold counter. Every change of gold passes through it: it works out the new total and reports it at once, then
/// rolls its text there over a few ticks.
class ScoreProgress : public IScoreTF {
public:
    explicit ScoreProgress(std::shared_ptr<TextField> tf, int currScore = 0);

    void updateSrore(const ScoreUpdate& data) override;
    void onTick(double step) override;

    int totalScore;
    /// The value on display.
    int score;

private:
    std::shared_ptr<TextField> _tf;
    /// The least that the display moves in a tick: a tenth of the change being rolled.
    int _minStep = 0;
};

} // namespace game
