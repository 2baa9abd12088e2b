#pragma once

#include "game/view/towers/ITower.h"

namespace game {

/// The base of every tower kind: it fires at its target on a cooldown while it stands on a tile, burns as its health
/// falls, and collapses in a cloud of masonry.
class Tower : public ITower {
public:
    Tower() { needContent = true; }

    void create() override;
    void onTick(double step) override;

    void setTowerVO(const TowerVO* record) override;
    void setHp(double newHp) override;
    void setHealthBar(std::shared_ptr<IHealthBar> bar) override;
    void shoot(const std::optional<ShotParams>& params = {}) override;
    void resetCallDown() override { callDown = startTime; }
    void upgrade(const UpgradeValues& data) override;
    void pauseFires(bool pause) override;

    bool isFirstAtack = true;
    /// Seconds until the tower may fire; it runs on below 0 while there is nothing to shoot at.
    double callDown = 0;

protected:
    void onDestroy() override;

    /// Sets the tower up to shoot.
    virtual void init();
    virtual void createFires();
    void updateFires();
    void callCreateShellCommand(const std::optional<ShotParams>& params);
    void callCreateShootEffectCommand(const std::optional<ShotParams>& params);
    /// The very first shot does not wait for the cooldown.
    bool isLoaded() const { return isFirstAtack || callDown <= 0; }
    /// Links the health bar once it has been put into the container.
    void setHealthBar();

    /// Where the health bar sits.
    Point pHB{15, 8};

private:
    std::vector<std::shared_ptr<MovieClip>> _fires;
};

} // namespace game
