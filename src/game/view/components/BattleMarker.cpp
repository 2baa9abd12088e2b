/*
 * Draws one marker: a tower clip whose frame tells the level's state, a clip for the stars and a
 * number added in code. create() has to run before setState(), which looks its clips up in the
 * built layout.
 */
#include "game/view/components/BattleMarker.h"

#include "engine/display/MovieClip.h"

#include <algorithm>

namespace game {
namespace {

constexpr Rect MARKER_NUMBER_BOX{10, 27, 50, 50};
constexpr double MARKER_NUMBER_SIZE = 12;
constexpr double MARKER_STARS_X = 3;

// Finished takes frame 0 and future frame 1; available leaves the switch by its break and takes
// frame 2.
int markerFrame(LevelState state) {
    switch (state) {
    case LevelState::LEVEL_STATE_FINISHED: return 0;
    case LevelState::LEVEL_STATE_FUTURE: return 1;
    case LevelState::LEVEL_STATE_AVAILABLE: break;
    }
    return 2;
}

} // namespace

BattleMarker::BattleMarker() {
    NAME = "AssetBattleMarker";
    setCenter = false;
    useHandCursor = true;
}

void BattleMarker::create() {
    UIComponent::create();
    hide("starsMc");
    child("starsMc")->x = MARKER_STARS_X;

    _tf = container->addNew<TextField>(MARKER_NUMBER_BOX.width, MARKER_NUMBER_BOX.height, "", Constants::GAME_FONT,
                                       MARKER_NUMBER_SIZE, 0xFFFFFF, /*bold=*/true);
    _tf->setPosition({MARKER_NUMBER_BOX.x, MARKER_NUMBER_BOX.y});
    _tf->setAutoScale(true);
    _tf->touchable = false;
    _tf->shadow = engine::DropShadow{.distance = 0.5};
}

void BattleMarker::setText(const std::string& txt) {
    if (_tf) _tf->setText(txt);
}

void BattleMarker::setState(LevelState state) {
    _state = state;
    child<MovieClip>("towerMc")->setCurrentFrame(markerFrame(state));
    const auto stars = child<MovieClip>("starsMc");
    stars->visible = state == LevelState::LEVEL_STATE_FINISHED;
    // Frames count from 0, so 3 stars show frame 2. With 0 stars the max() keeps the index at 0
    // instead of -1.
    stars->setCurrentFrame(std::max(starsNum - 1, 0));
}

} // namespace game
