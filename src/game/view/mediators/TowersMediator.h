#pragma once

#include "game/controller/managers/Medal.h"
#include "game/view/mediators/ViewElementsMediator.h"

#include <memory>
#include <vector>

namespace game {

class ITower;
struct AddStartTower;
struct AddTower;
struct HitTower;
struct TweeningTower;

/// Sets up new towers, moves the ones that are pushed, fall or fly back, and removes the destroyed. On the tick it runs
/// the towers' combat and, once the base has fallen, counts down to the defeat.
class TowersMediator : public CollectionMediator<TowersMediator> {
public:
    static constexpr std::string_view NAME = "TowersMediator";

    void interests(Interests& on) override;

    /// Moves the towers last handed over for it one tile up.
    void tweeningTowers();
    /// The towers of a push all start together, so there is no delay to set.
    static void setDelayToMoveTowers() {}

    /// Ends a tower from the panel that never reached the field: no effects, and its slot loses nothing.
    static void discardTower(ITower& tower);

private:
    void tickTimer(double step) override;
    void clearGame();
    void resetDefeat();
    void countDownToDefeat(double step);

    static void addPanelTower(const AddTower& body);
    static void addStartTower(const AddStartTower& body);
    static void hitTower(const HitTower& body);
    void removeTower(const std::shared_ptr<ITower>& tower);

    static void tweenTower(const TweeningTower& body);
    static void onTowerMoved(ITower& tower);
    void returnTower(const std::shared_ptr<ITower>& tower);
    void setReturnedTowerBack();

    /// The base has fallen, and `_delayFinish` is running out.
    bool _gameFinished = false;
    double _delayFinish = 0;
    Medal _firstDefeat{Preloader::MEDAL_FIRST_DEFEAT};
    /// A lifted tower that has flown back, until the stacks are still enough to take it.
    std::shared_ptr<ITower> _returnedTower;
    std::vector<std::shared_ptr<ITower>> _vtowers;
};

} // namespace game
