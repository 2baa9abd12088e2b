#pragma once

#include "game/Engine.h"
#include "game/model/data/GameIDs.h"

#include <map>
#include <memory>
#include <string_view>

namespace framework {
class MorvaneGameFrameworkAbstractAtlasDepositary;
class MorvaneGameFrameworkAbstractMediaDepositary;
} // namespace framework

namespace game {

/// The state that every part of the game shares without going through the bus. Plain values are handed out by
/// reference: `Global::applicationState() = Constants::APP_STATE_PAUSE`.
class Global {
public:
    using Layers = std::map<Layer, std::shared_ptr<Sprite>>;

    Global() = delete;

    /// The prefix of the names of the stores.
    static constexpr std::string_view gameName = "Zarnholt";
    static constexpr Point appResolution{1024, 768};
    /// The ticks a second on which speeds are based.
    static constexpr int frameRate = 31;

    /// The root of all the game shows: the six field layers, and in front of them whatever is added later. Made on
    /// first use.
    static const std::shared_ptr<Sprite>& gameContainer();
    /// Empty until the game container has been made.
    static const Layers& dicContainers();

    static AppState& applicationState();
    static bool& soundOn();
    static bool& musicOn();
    /// A wave countdown is on screen.
    static bool& isTimerExists();
    /// How far a lifted tower has been carried.
    static double& distFromStart();
    /// Where a single finger last moved; unset before that.
    static double mouseX();
    static double mouseY();

    static std::shared_ptr<framework::MorvaneGameFrameworkAbstractAtlasDepositary>& depositary();
    static std::shared_ptr<framework::MorvaneGameFrameworkAbstractMediaDepositary>& media_depositary();

    /// The line that ground units stand on.
    static constexpr double getFloorY() { return appResolution.y - 160; }
    static constexpr double getEndX() { return appResolution.x; }

    static bool isOutOfStage(const DisplayObject& object);
    static bool isOutOfShootArea(const DisplayObject& object);
};

} // namespace game
