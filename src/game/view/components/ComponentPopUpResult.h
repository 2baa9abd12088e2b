#pragma once

#include "game/view/components/LevelPopUp.h"

namespace game {

/// Closes a won level: it lights the stars one by one and adds up the score. The win is recorded when the player goes
/// on or back to the map; a restart discards it.
class ComponentPopUpResult : public LevelPopUp {
public:
    ComponentPopUpResult();

    void create() override;
    void onTick(double step) override;

protected:
    void onButton(std::string_view button) override;
    void sendBlockCommand(bool stopTimer) override;

private:
    void showScore(const LevelResult& result);
    void saveScore() const;
    void goToNextLevel() const;

    int _starsWon = 0;
    int _starsLit = 0;
    /// Seconds until the next star.
    double _delay = 0;
    /// This play set the level's best score.
    bool _isScoreCorrect = false;
};

} // namespace game
