/*
 * Hangs the shared game container on the engine's stage as soon as the wrapper is constructed.
 */
#include "game/view/GameWrapper.h"

#include "engine/Engine.h"
#include "engine/core/Trace.h"
#include "game/model/data/Global.h"

namespace game {

GameWrapper::GameWrapper() {
    engine::trace("GameWrapper");
    engine::Engine::getInstance().stage().addChild(Global::gameContainer());
}

} // namespace game
