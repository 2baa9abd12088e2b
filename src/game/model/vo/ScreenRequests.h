#pragma once

#include "game/Engine.h"
#include "game/ViewClass.h"
#include "game/model/vo/LevelRecords.h"
#include "game/model/vo/TowerRecords.h"

#include <functional>
#include <optional>
#include <string>
#include <variant>

namespace game {

/// A change of screen. The new form gets it as its `params`, and under the gate it decides the fate of the level.
struct FormParams {
    ViewClass cl;
    LevelsStates objlvlSt;
    std::string slotId;
    bool destroy = false;   ///< tear the level down
    bool restart = false;   ///< build the level anew
    bool quickExit = false; ///< take back the gold won, and don't save
};

struct ConfirmParams {
    std::string text;
    std::function<void()> func;
};

struct LevelResult {
    int currLvlMoney = 0;
    int currUnitsAmount = 0;
    int timeScore = 0;
    int unitsCost = 0;
    TowersWinData tData;
    int baseTowerHpPerc = 0;
};

using ComponentParams = std::variant<std::monostate, ConfirmParams, LevelResult>;

struct ComponentRequest {
    ViewClass cl;
    std::string id;
    std::optional<Point> p;
    double delay = 0; ///< seconds
    BaseTowerState state = BaseTowerState::NONE;
    std::string callComponent;
    ComponentParams params;
};

struct BlackScreenParams {
    bool pt = false; ///< show the caption "PAUSE"
    std::optional<double> alpha;
};

} // namespace game
