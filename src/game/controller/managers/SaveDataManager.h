#pragma once

#include "game/Engine.h"
#include "game/model/vo/SaveRecord.h"

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// The one way to the player's three save slots and sound settings. What it reads comes from the player's disk, so a
/// value of the wrong type reads as absent and an impossible one is brought into range.
class SaveDataManager : public Singleton<SaveDataManager> {
public:
    /// The name of the slot store in play, such as "ZarnholtSlot1".
    std::string currentGameSaveId;

    /// The name of the store of "Slot1", "Slot2" or "Slot3".
    static std::string storeName(std::string_view slotId);

    /// Writes the keys that the record holds into the current slot.
    void saveGameData(const SaveRecord& record) const;
    /// The current slot's record, or nothing when the slot is empty. A store name, when given, becomes current first.
    std::optional<SaveRecord> getGameSavedData(std::string_view saveName = {});
    /// The record of the named store, which does not become current.
    std::optional<SaveRecord> peekGameSavedData(std::string_view saveName) const;
    /// Whether the named store, by default the current slot's, holds anything.
    bool isSaveDataExists(std::string_view id = {}) const;
    void clearSavedData(std::string_view slotId) const;

    void saveMediaData(double sound = 0, double music = 0) const;
    MediaRecord getSavedMediaData() const;
};

} // namespace game
