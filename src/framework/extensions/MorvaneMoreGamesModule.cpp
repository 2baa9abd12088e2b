/*
 * Loads the list of games, merges it with what the store remembers and answers questions about new
 * games and updates from the stored record. update fetches the list, readGamesList falls back on
 * the embedded one, and merge writes the record and posts the event. The queries hold no copy of
 * their own but read the store each time, so the record must be written before that event goes
 * out. natificate turns the answers into notices on the device.
 */
#include "framework/extensions/MorvaneMoreGamesModule.h"

#include "embedded/frameworkData.h"
#include "framework/Text.h"
#include "framework/extensions/MorvaneNotificationModule.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

namespace framework {
namespace {

// The record under this key is an object with one entry for each game id.
constexpr const char* GAMES_KEY = "games";
constexpr double UPDATE_INTERVAL_SECONDS = 1;
/// Room for some hundreds of games. The list is merged and stored within one frame, so it must stay small.
constexpr std::size_t LARGEST_LIST_BYTES = std::size_t{128} * 1024;

const nlohmann::json* storedGames() {
    const nlohmann::json* record = addons().getLocalStore(GAMES_KEY);
    return record && record->is_object() ? record : nullptr;
}

std::optional<MorvaneGameStructure> storedGame(const std::string& id) {
    const nlohmann::json* record = storedGames();
    // The check for the id must come first, since reading a missing key from a constant JSON
    // object is undefined.
    return record && record->contains(id) ? MorvaneGameStructure::restore((*record)[id]) : std::nullopt;
}

Xml readGamesList(const std::optional<platform::Bytes>& reply) {
    // A reply above 131072 bytes is dropped before it is parsed and handled like no reply at all.
    Xml list = reply && reply->size() <= LARGEST_LIST_BYTES ? parseXml(platform::asText(*reply)) : nullptr;
    // Well-formed XML with another root, such as an error page, does not count as a list.
    if (list && list->document_element().name() == std::string_view("games")) return list;
    logSystem("Error loading ", "the games list");
    return parseXml(embedded::frameworkData("games.xml"));
}

/// Compares as many parts as `own` has; a part that is missing or no number decides nothing.
bool isNewerVersion(std::string_view listed, std::string_view own) {
    // An empty part counts as 0, unlike one that is no number.
    const auto number = [](const std::string& part) { return part.empty() ? 0 : engine::parseNumber(part); };
    const std::vector<std::string> listedParts = split(listed, '.');
    const std::vector<std::string> ownParts = split(own, '.');
    for (std::size_t i = 0; i < std::min(listedParts.size(), ownParts.size()); ++i) {
        const std::optional<double> theirs = number(listedParts[i]);
        const std::optional<double> ours = number(ownParts[i]);
        // The first pair that differs decides, as numbers and not as text: 1.10 is newer than 1.9.
        // With 2.0.1 listed against 2.0 only two parts are compared, so it is not newer.
        if (theirs && ours && *theirs != *ours) return *theirs > *ours;
    }
    return false;
}

} // namespace

void MorvaneMoreGamesModule::ini() {
    // Has to be read before update, because merge fills the store. On a first list the games are
    // marked as seen, so a new player is not told that the whole list is new.
    _isFirstList = !storedGames();
    update();
}

void MorvaneMoreGamesModule::update() {
    if (_isLoading) return;
    // A call that comes too soon returns without an event and leaves the present list in force.
    // Exactly one second is still too soon.
    if (_lastUpdateTime && engine::host().clock().now() - *_lastUpdateTime <= UPDATE_INTERVAL_SECONDS) return;
    _isInitialized = false;
    _isLoading = true;
    addons().asyncLoadBytes(addons().more_games_url(),
                            guarded(this, [this](const std::optional<platform::Bytes>& reply) {
                                // The parsed document lives until the end of this statement, so
                                // merge may use its nodes but must not keep them.
                                merge(readGamesList(reply)->document_element());
                            }));
}

void MorvaneMoreGamesModule::merge(const pugi::xml_node& list) {
    const std::int64_t now = engine::host().clock().unixMilliseconds();
    const std::string os(addons().os());

    // The record is made afresh, so games that have left the list are forgotten.
    nlohmann::json record = nlohmann::json::object();
    unsigned index = 0;
    for (const pugi::xml_node element : list.children("game")) {
        // Games without an entry for this system are skipped before the index moves on, so the
        // indexes have no gaps.
        if (!element.child(os.c_str())) continue;
        MorvaneGameStructure game(element, index++);
        // Still finds the previous record, since the new one is stored only after the loop.
        const auto known = storedGame(game.id());
        game.active = known ? known->active : _isFirstList;
        record[game.id()] = game.object();
        // Added after the entry is assigned, as that assignment replaces the entry whole.
        record[game.id()]["t"] = now;
    }
    addons().setLocalStore(GAMES_KEY, std::move(record));

    _isInitialized = true;
    _isLoading = false;
    _isFirstList = false;
    _lastUpdateTime = engine::host().clock().now();
    dispatchEvent(Events::MODULE_MOREGAMES_INITIALIZED);
}

std::vector<MorvaneGameStructure> MorvaneMoreGamesModule::games() const {
    std::vector<MorvaneGameStructure> games;
    if (!storedGames()) return games;
    for (const nlohmann::json& entry : *storedGames()) {
        if (auto game = MorvaneGameStructure::restore(entry)) games.push_back(std::move(*game));
    }
    // The JSON object is walked in the order of its ids, so the list order has to be restored from
    // the index: 0, 1, 2 becomes 2, 1, 0.
    std::stable_sort(games.begin(), games.end(), [](const auto& a, const auto& b) { return a.index > b.index; });
    return games;
}

unsigned MorvaneMoreGamesModule::isNewGamesNotification() const {
    const std::vector<MorvaneGameStructure> all = games();
    return static_cast<unsigned>(std::count_if(all.begin(), all.end(), [](const auto& game) { return !game.active; }));
}

bool MorvaneMoreGamesModule::isUpdateNotification() const {
    const auto own = storedGame(addons().app_name());
    return own && isNewerVersion(own->version(), addons().app_version());
}

void MorvaneMoreGamesModule::clearNewGamesNotifications() {
    if (!storedGames()) return;
    nlohmann::json record = *storedGames();
    for (nlohmann::json& entry : record) {
        // Indexing a JSON text or number by a key would throw, so damaged entries are passed over.
        if (entry.is_object()) entry["active"] = true;
    }
    addons().setLocalStore(GAMES_KEY, std::move(record));
}

void MorvaneMoreGamesModule::natificate() {
    if (!_isInitialized) {
        // Waits by listening for the event with this same method. The removal further down keeps
        // later updates from sending the notices again.
        return addEventListener(Events::MODULE_MOREGAMES_INITIALIZED, this, &MorvaneMoreGamesModule::natificate);
    }
    removeEventListeners(Events::MODULE_MOREGAMES_INITIALIZED, this);

    unsigned due = isNewGamesNotification();
    if (due > 0) addons().notifications().sendNotification(Events::NOTIFICATION_NEW_GAMES, due);
    // With two new games and an update, the first notice carries 2 and this one 3. With an update
    // alone it carries 1, and the raised count also lets the event below go out.
    if (isUpdateNotification()) addons().notifications().sendNotification(Events::NOTIFICATION_NEW_GAME_VERSION, ++due);
    if (due > 0) dispatchEvent(Events::NOTIFICATION);
}

} // namespace framework
