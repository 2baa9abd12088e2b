#pragma once

#include "engine/display/Sprite.h"

namespace framework {

/// The screen with a tile for each of the maker's games. It does not take itself down: whoever shows it removes and
/// disposes it on CLOSE.
class MorvaneMoreGamesSprite : public engine::Sprite {
public:
    static constexpr engine::EventType<> CLOSE{"close_more_games_form"};

    explicit MorvaneMoreGamesSprite(bool landscape = true);

private:
    void buildBackground();
    void buildGrid();
    void onClose();

    bool _landscape;
    engine::Point _backgroundCorner;
};

} // namespace framework
