#pragma once

#include "game/view/components/UIComponent.h"

namespace game {

/// One of the main menu's three saves, named by its `id`. A touch starts the game on it; its cross deletes it.
class SaveSlot : public UIComponent {
public:
    SaveSlot();

    void create() override;

protected:
    void onClickBegan() override;
    void onButton(std::string_view button) override;

private:
    void showSave();
    void deleteSave();

    int _currentGold = 0;
};

} // namespace game
