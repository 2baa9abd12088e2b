#pragma once

#include "game/controller/managers/Medal.h"
#include "game/view/mediators/PlayerHand.h"
#include "game/view/mediators/ViewElementsMediator.h"

#include <memory>

namespace game {

class GameProxy;
class ITower;
class Tile;
class TowersProxy;
struct AddTowerOnField;
struct StartLevel;

/// The mediator of the game screen. It starts and builds a level, sets down every tower that arrives on a tile, runs
/// the time score and passes the player's touches to a PlayerHand. Unlike the other field mediators it ticks in every
/// state.
class GameMediator : public CollectionMediator<GameMediator> {
public:
    static constexpr std::string_view NAME = "GameMediator";

    GameMediator();

    void interests(Interests& on) override;

    /// Whether a tower stands above, below or beside this one.
    static bool isSomeTowerClose(const ITower& tower);

private:
    void startLevel(const StartLevel& body);
    void createGame();
    void layOutField();
    void addScenery();
    static void afterReset(bool restarted);
    void clearGame();
    void setBlocked(bool blocked);
    void onTick(double step);

    void addTowerOnField(const AddTowerOnField& body);
    static void placeAtOnce(ITower& tower, const Tile& tile);
    void tweening(ITower& tower, Tile& tile);
    void onTowerSettled(ITower& tower);
    static void showKingState(double hp);

    GameProxy& _gameProxy;
    TowersProxy& _towersProxy;
    PlayerHand _hand;
    std::shared_ptr<Image> _backGround;
    std::shared_ptr<Image> _frontGround;
    Medal _highTower{Preloader::MEDAL_HIGH_TOWER};
    bool _isFirstStart = true;
};

} // namespace game
