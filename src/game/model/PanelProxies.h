#pragma once

// The proxies that serve the screens.

#include "game/model/GameViewObjectsProxy.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace game {

class IScoreTF;
class TowerSlot;
struct BlackScreenParams;
struct ScoreUpdate;

/// Only makes the gates; each ends by itself.
class GateProxy : public GameViewObjectsProxy {
public:
    static constexpr std::string_view NAME = "GateProxy";
};

/// Dims the screen behind a pop-up.
class BlackScreenProxy : public GameViewObjectsProxy {
public:
    static constexpr std::string_view NAME = "BlackScreenProxy";

    /// Makes the screen and shows it in front of everything.
    void createViewObject(ViewClass vclass, const BlackScreenParams& params);
};

/// The tower slots of the game screen, which lists them when it is built and takes them away when it is destroyed.
class TowersSlotsProxy : public GameViewObjectsProxy {
public:
    static constexpr std::string_view NAME = "TowersSlotsProxy";

    SafeList<TowerSlot> arrTowerSlotsOnField;
};

/// The counters on the panels, by id.
class ScoreTFsProxy : public GameViewObjectsProxy {
public:
    using Counters = std::map<std::string, std::shared_ptr<IScoreTF>, std::less<>>;

    static constexpr std::string_view NAME = "ScoreProgressesProxy";

    /// Replaces the counter of the same id.
    void setScoreTFToField(std::shared_ptr<IScoreTF> st);
    void removeScoreTFFromField(IScoreTF& st);
    /// Null when there is none.
    std::shared_ptr<IScoreTF> getScoreProgress(std::string_view id) const;
    /// Passes `data` to the counter of this id, if there is one.
    void updateTf(std::string_view id, const ScoreUpdate& data) const;

    const Counters& dicScoreTFs() const { return _dicScoreTFs; }

private:
    Counters _dicScoreTFs;
};

} // namespace game
