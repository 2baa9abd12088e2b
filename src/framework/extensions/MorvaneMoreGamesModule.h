#pragma once

#include "framework/FrameworkSingleton.h"
#include "framework/extensions/structure/MorvaneGameStructure.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace framework {

/// Keeps the list of the maker's games, and remembers in the framework's store which of them the player has seen. From
/// that it tells what is new, and whether this game itself has a newer version.
class MorvaneMoreGamesModule : public FrameworkSingleton<MorvaneMoreGamesModule> {
public:
    void ini();
    /// Loads the list anew, at most once a second, and ends with MODULE_MOREGAMES_INITIALIZED. When the server gives no
    /// list, the embedded one stands in.
    void update();
    bool initialized() const { return _isInitialized; }

    /// The last of the list first.
    std::vector<MorvaneGameStructure> games() const;
    unsigned isNewGamesNotification() const;
    bool isUpdateNotification() const;
    unsigned amount_notifications() const { return isNewGamesNotification() + (isUpdateNotification() ? 1 : 0); }
    /// Marks every game as seen.
    void clearNewGamesNotifications();

    /// Posts the notices that are due on the device: now, or once when the list has loaded.
    void natificate();

private:
    friend class engine::Runtime;
    MorvaneMoreGamesModule() = default;

    void merge(const pugi::xml_node& list);

    bool _isFirstList = false;
    bool _isLoading = false;
    bool _isInitialized = false;
    std::optional<double> _lastUpdateTime;
};

} // namespace framework
