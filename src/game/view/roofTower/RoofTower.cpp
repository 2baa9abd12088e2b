/*
 * Keeps a roof placed on its tower and picks the clip frame that matches the tower's id. Both
 * setTower and the tick go through follow, which leaves the roof where it is when there is no
 * tower.
 */
#include "game/view/roofTower/RoofTower.h"

#include "game/view/towers/ITower.h"

#include <algorithm>
#include <array>

namespace game {

namespace {

/// In the order of the roof clip's frames.
constexpr std::array<std::string_view, 6> ROOFED_TOWERS{GameIDs::TOWER_WALL,   GameIDs::TOWER_ARCHERY,
                                                        GameIDs::TOWER_RIFLES, GameIDs::TOWER_BALLISTA,
                                                        GameIDs::TOWER_CANNON, GameIDs::TOWER_DRAGON};
constexpr double EAVES = 3;
constexpr double OVERLAP = 2;

} // namespace

RoofTower::RoofTower() {
    containerId = GameIDs::CONTAINER_TOWERS_AND_ELEMENTS;
    id = "RoofTower";
    needContent = true;
}

void RoofTower::create() {
    IRoofTower::create();
    touchable = false;
}

void RoofTower::onTick(double /*step*/) {
    follow();
}

void RoofTower::setTower(std::shared_ptr<ITower> value) {
    _tower = std::move(value);
    follow();
    // Without content no frame is chosen, and it is not chosen again on later ticks.
    if (!_tower || !content) return;
    const auto kind = std::find(ROOFED_TOWERS.begin(), ROOFED_TOWERS.end(), _tower->id);
    // The place in the list is the frame number: an archery tower is second, so frame 1. A tower
    // not listed leaves the frame unchanged.
    if (kind != ROOFED_TOWERS.end()) content->setCurrentFrame(static_cast<int>(kind - ROOFED_TOWERS.begin()));
}

std::optional<Point> RoofTower::pointPosition() const {
    if (!_tower) return std::nullopt;
    // For a roof 20 high on a tower at y 100, y is 100 - (20 - 2) = 82.
    return Point{_tower->x - EAVES, _tower->y - (height() - OVERLAP)};
}

void RoofTower::removeLinkOnRoofInTower() {
    if (_tower) _tower->roofTower.reset();
}

void RoofTower::follow() {
    if (const auto point = pointPosition()) setPosition(*point);
}

} // namespace game
