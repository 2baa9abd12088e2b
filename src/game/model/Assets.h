#pragma once

namespace game {

class GameAtlasDepositary;

/// The way to the game's pictures and layouts.
class Assets {
public:
    /// Null until the main class has made the depositary.
    static GameAtlasDepositary* gameAtlasForms();
};

} // namespace game
