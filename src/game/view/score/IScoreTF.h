#pragma once

#include "game/view/ViewElement.h"

namespace game {

/// What a counter is told. The gold counter reads the first two, the towers counter the others.
struct ScoreUpdate {
    int score = 0;
    /// Whether `score` is added to the total or replaces it.
    bool add = false;
    int valueA = 0;
    int valueB = 0;
};

/// A counter of a panel. It is never shown itself: it writes into a text field of the screen that asked for it.
class IScoreTF : public ViewElement {
public:
    virtual void updateSrore(const ScoreUpdate& data) = 0;
};

} // namespace game
