/*
 * Turns save records into JSON and back, and keeps them in named stores. Reading goes through
 * small readers that check each value's type and range, so one damaged entry does not cost the
 * player the rest of the slot. Writing touches only the keys for which the record has a value,
 * then flushes the store. The public methods share currentGameSaveId, which must be set, usually
 * by getGameSavedData, before saveGameData has any effect.
 */
#include "game/controller/managers/SaveDataManager.h"

#include "game/model/data/DataFile.h"
#include "game/model/data/Global.h"
#include "platform/Host.h"
#include "platform/Stores.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace game {
namespace {
namespace saves {

using Json = nlohmann::json;

constexpr std::string_view MEDIA_STORE = "MediaSave";
// Far beyond what play can reach, and low enough that adding to them cannot overflow.
constexpr int MAX_SUM = 1'000'000'000;

platform::Store& openStore(std::string_view name) {
    return engine::host().stores().open(name);
}

/// Null for a missing key, and when `object` is no object at all.
const Json& member(const Json& object, const char* key) {
    // Static because a reference to it is returned. The key is tested first because a const JSON
    // object must not be indexed with a key it lacks.
    static const Json absent;
    return object.contains(key) ? object[key] : absent;
}

// Real numbers are accepted as well as integers, and a number out of range is moved to the nearer
// bound: with bounds 0 and 10, 14 reads as 10.
std::optional<int> readInteger(const Json& value, int least, int most) {
    if (!value.is_number()) return std::nullopt;
    return std::clamp(toInt(value.get<double>()), least, most);
}

std::optional<double> readVolume(const Json& value) {
    if (!value.is_number()) return std::nullopt;
    return std::clamp(value.get<double>(), 0.0, 1.0);
}

std::optional<std::string> readText(const Json& value) {
    if (!value.is_string()) return std::nullopt;
    return value.get<std::string>();
}

/// Keeps the entries that `readEntry` can make sense of.
template <class Map, class ReadEntry>
std::optional<Map> readMap(const Json& value, ReadEntry readEntry) {
    // Something that is no object gives nothing, while an empty object gives an empty map, so the
    // caller can tell the two apart.
    if (!value.is_object()) return std::nullopt;
    Map map;
    for (const auto& item : value.items())
        if (const auto entry = readEntry(item.value())) map.emplace(item.key(), *entry);
    return map;
}

// An entry with an unknown or missing state is dropped. A finished level always keeps at least one
// star, even when its count is missing or unreadable.
std::optional<LevelStateRecord> readLevelState(const Json& value) {
    const auto state = readText(member(value, "state"));
    if (state == Constants::toText(Constants::LEVEL_STATE_AVAILABLE)) return LevelStateRecord{};
    if (state != Constants::toText(Constants::LEVEL_STATE_FINISHED)) return std::nullopt;
    return LevelStateRecord{Constants::LEVEL_STATE_FINISHED,
                            readInteger(member(value, "stLen"), 1, Constants::MAX_STARS).value_or(1)};
}

// Never gives nothing: a level that is missing or of the wrong type counts as 0, so a damaged
// entry stays in the map with no upgrades.
std::optional<UpgradeLevels> readUpgradeLevels(const Json& value) {
    const auto level = [&](const char* key) {
        return readInteger(member(value, key), 0, Constants::MAX_UPGRADE_LEVEL).value_or(0);
    };
    return UpgradeLevels{level("lvlLife"), level("lvlAmount")};
}

std::optional<int> readScore(const Json& value) {
    return readInteger(value, -MAX_SUM, MAX_SUM);
}

/// The menu takes a slot in which this is absent or 0 for an empty one, so a damaged number must read as neither.
std::optional<int> readMaxLevel(const Json& slot) {
    if (!slot.contains("maxLevel")) return std::nullopt;
    // The lower bound is -1 and not 0 so that a negative number stays recognisable: -7 becomes -1,
    // fails the test and falls through, where a bound of 0 would make the slot look empty. An
    // unreadable value fails the same test.
    if (const auto stored = readInteger(slot["maxLevel"], -1, MAX_SUM); stored >= 0) return stored;
    const DataFile levels = XMLassets::getlevelsXML();
    return static_cast<int>(levels.root().children().size());
}

SaveRecord readRecord(const Json& slot) {
    const auto maxLevel = readMaxLevel(slot);
    // With a maxLevel of 20, a lastCompletedLvl of 35 reads as 20. An absent or zero maxLevel sets
    // no such limit, since a range from 1 to 0 would be invalid for the clamp.
    const int lastLevel = maxLevel.value_or(0) > 0 ? *maxLevel : MAX_SUM;
    return {
        .gold = readInteger(member(slot, "gold"), 0, MAX_SUM),
        .lastCompletedLvl = readInteger(member(slot, "lastCompletedLvl"), 1, lastLevel),
        .objLevelsStates = readMap<LevelsStates>(member(slot, "objLevelsStates"), readLevelState),
        .maxLevel = maxLevel,
        .date = readText(member(slot, "date")),
        .towUpLvls = readMap<TowersUpgradeLevels>(member(slot, "towUpLvls"), readUpgradeLevels),
        .score = readScore(member(slot, "score")),
        .dicLvlsScore = readMap<LevelScores>(member(slot, "dicLvlsScore"), readScore),
    };
}

Json toJson(int value) {
    return value;
}

Json toJson(const std::string& value) {
    return value;
}

// Mirrors readLevelState: the stars are written only for a finished level, the one state in which
// they are read.
Json toJson(const LevelStateRecord& record) {
    Json json = {{"state", Constants::toText(record.state)}};
    if (record.state == Constants::LEVEL_STATE_FINISHED) json["stLen"] = record.stLen;
    return json;
}

Json toJson(const UpgradeLevels& levels) {
    return {{"lvlLife", levels.lvlLife}, {"lvlAmount", levels.lvlAmount}};
}

// The overloads for the entry types must stand above this template, or its call for each entry
// would not find them.
template <class Entry>
Json toJson(const std::map<std::string, Entry, std::less<>>& map) {
    Json json = Json::object();
    for (const auto& [key, entry] : map)
        json[key] = toJson(entry);
    return json;
}

// A field without a value leaves the stored key as it was, so a partial record updates a slot
// without erasing the rest.
void writeRecord(Json& slot, const SaveRecord& record) {
    const auto write = [&](const char* key, const auto& value) {
        if (value) slot[key] = toJson(*value);
    };
    write("date", record.date);
    write("gold", record.gold);
    write("lastCompletedLvl", record.lastCompletedLvl);
    write("objLevelsStates", record.objLevelsStates);
    write("maxLevel", record.maxLevel);
    write("score", record.score);
    write("dicLvlsScore", record.dicLvlsScore);
    // Until the tower catalogue has been read the levels are empty, and would wipe out what was bought.
    if (record.towUpLvls && record.towUpLvls->contains(GameIDs::TOWER_BASE)) write("towUpLvls", record.towUpLvls);
}

} // namespace saves
} // namespace

std::string SaveDataManager::storeName(std::string_view slotId) {
    return std::string(Global::gameName).append(slotId);
}

void SaveDataManager::saveGameData(const SaveRecord& record) const {
    // With no slot in play there is nowhere to write, and the call does nothing.
    if (currentGameSaveId.empty()) return;
    auto& store = saves::openStore(currentGameSaveId);
    saves::writeRecord(store.data(), record);
    store.flush();
}

std::optional<SaveRecord> SaveDataManager::getGameSavedData(std::string_view saveName) {
    // The slot becomes current even when it turns out to be empty, so that a new game can be saved
    // into it.
    if (!saveName.empty()) currentGameSaveId = std::string(saveName);
    return peekGameSavedData(currentGameSaveId);
}

std::optional<SaveRecord> SaveDataManager::peekGameSavedData(std::string_view saveName) const {
    // The empty name is refused here because isSaveDataExists would take it to mean the current
    // slot.
    if (saveName.empty() || !isSaveDataExists(saveName)) return std::nullopt;
    return saves::readRecord(saves::openStore(saveName).data());
}

bool SaveDataManager::isSaveDataExists(std::string_view id) const {
    if (id.empty()) id = currentGameSaveId;
    return !id.empty() && !saves::openStore(id).data().empty();
}

// Takes the short slot id, such as "Slot1", where the reading methods take the full store name.
// The current slot stays selected, even if it is the one cleared.
void SaveDataManager::clearSavedData(std::string_view slotId) const {
    saves::openStore(storeName(slotId)).clear();
}

void SaveDataManager::saveMediaData(double sound, double music) const {
    auto& store = saves::openStore(storeName(saves::MEDIA_STORE));
    store.data()["sound"] = sound;
    store.data()["music"] = music;
    store.flush();
}

// A volume that was never saved reads as absent, which differs from a saved 0.
MediaRecord SaveDataManager::getSavedMediaData() const {
    const auto& media = saves::openStore(storeName(saves::MEDIA_STORE)).data();
    return {saves::readVolume(saves::member(media, "sound")), saves::readVolume(saves::member(media, "music"))};
}

} // namespace game
