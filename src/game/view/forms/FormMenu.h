#pragma once

#include "game/view/forms/Form.h"

#include <string_view>
#include <vector>

namespace game {

/// The main menu. Play lays the three save slots over it, one after another.
class FormMenu : public Form {
public:
    FormMenu();

    void create() override;
    void onTick(double step) override;

protected:
    void onButton(std::string_view button) override;

private:
    /// Seconds in which the slots arrive.
    static constexpr double TIME_TO_SLOTS = 0.5;

    void setUpEdition();
    static void restoreMediaState();
    void showSlots(bool show);
    bool isNextSlotDue() const;
    void createSlot();

    double _timeLeftToSlot = TIME_TO_SLOTS;
    bool _isShowingSlots = false;
    int _slotsNum = 0;
    /// They fade out while the slots show.
    std::vector<std::string_view> _arrButtons;
};

} // namespace game
