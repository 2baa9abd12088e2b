/*
 * Gives callers the global depositary as the game's own atlas type.
 */
#include "game/model/Assets.h"

#include "game/GameAtlasDepositary.h"
#include "game/model/data/Global.h"

namespace game {

GameAtlasDepositary* Assets::gameAtlasForms() {
    // The cast also gives null for a depositary of another type.
    return dynamic_cast<GameAtlasDepositary*>(Global::depositary().get());
}

} // namespace game
