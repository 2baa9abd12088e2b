#pragma once

#include "monkey/Sight.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace platform {
class Storage;
}

namespace monkey {

/// The game is in a state that it must never be in.
struct Breach : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// What the player is doing, which excuses some states: a held tower hangs in the air, a hidden game stands still.
struct Presence {
    bool isTouching = false;
    bool hasFocus = true;
};

/// Holds the current run to its invariants, after every frame. Some states are fine in passing and wrong only if they
/// last, such as a tower in the air; for those it keeps the time.
class Inspector {
public:
    /// `step` is the length of a frame; `storage` holds the saves.
    Inspector(platform::Storage& storage, double step) : _storage(storage), _step(step) {}

    /// Throws Breach.
    void check(Presence presence = {});

private:
    /// Stars by level and levels by upgrade line; a level that is only open has 0 stars.
    using Earnings = std::map<std::string, int>;

    struct Slot {
        std::optional<std::string> text;
        Earnings earnings;
    };

    void checkForms(Presence presence);
    static void checkTiles();
    void checkTowersComeToRest(Presence presence);
    void checkHandIsEmptied(Presence presence);
    static void checkLists();
    void checkPauses() const;
    void checkLevelCanEnd();
    void checkSaves();

    /// Adds a frame to `seconds` while `holds`, and starts afresh otherwise.
    double lasted(double& seconds, bool holds) const { return seconds = holds ? seconds + _step : 0; }

    platform::Storage& _storage;
    double _step;

    bool _hasShownForm = false;
    double _changingScreen = 0;
    std::map<std::weak_ptr<const game::ITower>, double, std::owner_less<>> _unsettled;
    double _heldByNobody = 0;
    double _halted = 0;
    double _decided = 0;
    double _peaceful = 0;
    double _lastHealth = 0;
    std::array<Slot, SLOT_FILES.size()> _slots;
    bool _wasAskedToDelete = false;
};

} // namespace monkey
