#pragma once

#include "engine/text/TextField.h"
#include "game/view/score/IScoreTF.h"

#include <memory>
#include <string>
#include <utility>

namespace game {

/// A counter that does not roll.
class ScoreTF : public IScoreTF {
public:
    void updateSrore(const ScoreUpdate& /*data*/) override {}
    void onTick(double /*step*/) override {}
};

/// The towers counter: how many stand, of how many may. It reads "3/8".
class AmountMinMaxTF : public ScoreTF {
public:
    explicit AmountMinMaxTF(std::shared_ptr<TextField> tf) : _tf(std::move(tf)) {}

    void updateSrore(const ScoreUpdate& data) override {
        _tf->setText(std::to_string(data.valueA) + "/" + std::to_string(data.valueB));
    }

private:
    std::shared_ptr<TextField> _tf;
};

} // namespace game
