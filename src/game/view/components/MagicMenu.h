#pragma once

#include "game/view/components/UIComponent.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace game {

class TimerSectors;

/// The three spells at the top of the game screen, each under its recharge dial or a lock.
class MagicMenu : public UIComponent {
public:
    MagicMenu();

    void create() override;
    void destroy() override;
    void onTick(double step) override;
    /// Makes every spell ready.
    void funcAdditionally() override;
    void setEnabled(bool enabled) override;

protected:
    void onClickBegan() override;

private:
    void addTimer(DisplayObject& icon);

    /// By spell; only those that the level offers.
    std::map<std::string, std::shared_ptr<TimerSectors>, std::less<>> _dicIconsTimers;
};

} // namespace game
