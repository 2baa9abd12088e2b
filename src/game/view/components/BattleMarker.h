#pragma once

#include "engine/text/TextField.h"
#include "game/view/components/UIComponent.h"

#include <memory>
#include <string>

namespace game {

/// A level on the map: its number, whether it is open, and the stars won. Its `id` is the level's key.
class BattleMarker : public UIComponent {
public:
    BattleMarker();

    void create() override;

    /// The level's number. Ignored before the marker is built.
    void setText(const std::string& txt);
    LevelState state() const { return _state; }
    /// Set `starsNum` first.
    void setState(LevelState state);

    int starsNum = 0;

private:
    LevelState _state = LevelState::LEVEL_STATE_FUTURE;
    std::shared_ptr<TextField> _tf;
};

} // namespace game
