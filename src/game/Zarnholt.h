#pragma once

#include "engine/core/Trackable.h"

namespace framework {
struct LoadFailedEvent;
}

namespace game {

/// The main class. It starts the framework and the engine, loads the atlases once they are ready, and then hands over
/// to the facade. From then on it only pauses and resumes the game as the application loses and regains the screen.
class Zarnholt : public engine::Trackable {
public:
    void handlerIni();

private:
    void pauseOn();
    void pauseOff();
    void onContextError();
    void iniDepositary();
    void onLoadFailed(const framework::LoadFailedEvent& event);
    void iniGame();
};

} // namespace game
