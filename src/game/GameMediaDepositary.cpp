#include "game/GameMediaDepositary.h"

#include "game/view/media/Music.h"

namespace game {

GameMediaDepositary::GameMediaDepositary()
    : MorvaneGameFrameworkAbstractMediaDepositary(std::string(NAME), {}, "dep/snd/sounds.library") {
    // The menu may have asked for its music long before.
    addEventListener(engine::COMPLETE, this, Music::startActiveMusic);
}

} // namespace game
