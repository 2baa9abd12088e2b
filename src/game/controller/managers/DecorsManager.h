#pragma once

#include "game/Engine.h"
#include "game/controller/managers/Medal.h"

namespace game {

class DecorsProxy;
class IDecor;

/// Moves the scenery, lets it answer the player's touches, and awards the medals for finding it.
class DecorsManager : public engine::Singleton<DecorsManager> {
public:
    DecorsManager();

    /// The scenery pass; called on every tick of play.
    void checkDecors();

private:
    void answerStill(IDecor& decor);
    void answerMoving(IDecor& decor);
    void dropBird(IDecor& bird);

    DecorsProxy& _decorsProxy;
    int _touchedCrews = 0;
    Medal _sheep{Preloader::MEDAL_SHEEP};
    Medal _crows{Preloader::MEDAL_CROWS};
    Medal _turtle{Preloader::MEDAL_TURTLE};
    Medal _monument{Preloader::MEDAL_MONUMENT};
    Medal _snowman{Preloader::MEDAL_SNOWMAN};
    Medal _helloYeti{Preloader::MEDAL_HELLO_YETTI};
};

} // namespace game
