#pragma once

#include "game/view/forms/Form.h"

#include <memory>

namespace game {

class IHealthBar;

/// The panels around a level: tower slots, spells, the king's health, and the pause, help and sound buttons. A tower
/// is taken here; carrying it is GameMediator's work. The form stays through restarts of its level.
class FormGame : public Form {
public:
    FormGame();

    void create() override;
    void destroy() override;

    /// Binds the panels to the level as it now stands. Does nothing before the form is built.
    void setOtherParams();
    /// The first health that it is told is what a full bar stands for.
    void updateKingState(double hp);

    std::shared_ptr<IHealthBar> kingHp;

protected:
    void onClickBegan() override;
    void onButton(std::string_view button) override;

private:
    void setUpSlots();
    void setUpSwitches();
    static void pause();
    static void saveMedia();
};

} // namespace game
