#pragma once

#include "game/Engine.h"
#include "game/controller/managers/Medal.h"

namespace game {

class GameProxy;
class IMagic;
class ITower;
class IUnit;
class MagicProxy;
class Tile;

/// Applies each cast spell to what stands in its area for as long as its animation plays, then removes it.
class MagicsManager : public engine::Singleton<MagicsManager> {
public:
    MagicsManager();

    /// The spell pass; called on every tick of play.
    void checkMagics();

private:
    void apply(IMagic& magic);
    void strikeUnits(IMagic& magic, const Tile& tile);
    void burn(IMagic& magic, IUnit& unit);
    void freeze(IMagic& magic, IUnit& unit);
    void repair(IMagic& magic, ITower& tower);

    MagicProxy& _magicProxy;
    GameProxy& _gameProxy;
    Medal _firestorm{Preloader::MEDAL_FIRESTORM};
    Medal _iceTrap{Preloader::MEDAL_ICY_TRAP};
    Medal _repairShop{Preloader::MEDAL_REPAIR_SHOP};
};

} // namespace game
