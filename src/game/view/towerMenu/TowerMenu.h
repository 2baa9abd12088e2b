#pragma once

#include "game/view/towerMenu/ITowerMenu.h"

namespace game {

class TowerMenuSlot;

/// Grows out of a tower's side with an upgrade and a sell button, and shrinks back when it is closed.
class TowerMenu : public ITowerMenu {
public:
    TowerMenu();

    void create() override;
    void onTick(double step) override;
    void destroy() override;

    std::shared_ptr<TowerMenuSlot> slotUpgrade;
    std::shared_ptr<TowerMenuSlot> slotSell;

protected:
    void onDestroy() override;

private:
    void updateSlots();
    void showUpgradePrice();
    void onUpgradeClicked();
    void onSellClicked();

    bool _isClosing = false;
};

} // namespace game
