#include "platform/Stores.h"

#include "platform/Address.h"

#include <nlohmann/json.hpp>

namespace platform {
namespace {

/// Copying and writing JSON recurse, so a file nested without end would overflow the stack later.
nlohmann::json parseShallow(const std::string& text) {
    constexpr int MAX_DEPTH = 64;
    bool tooDeep = false;
    const auto watchDepth = [&](int depth, nlohmann::json::parse_event_t, const nlohmann::json&) {
        tooDeep = tooDeep || depth > MAX_DEPTH;
        return !tooDeep;
    };
    nlohmann::json value = nlohmann::json::parse(text, watchDepth, false);
    if (tooDeep) value = nullptr;
    return value;
}

} // namespace

Store::Store(std::string_view name, Storage& storage, LogFunction log)
    : _file(encodeComponent(name) + ".json"),
      _storage(storage),
      _log(std::move(log)),
      _data(std::make_unique<nlohmann::json>(nlohmann::json::value_t::object)) {
    // The backup stands in for a damaged store, not for one that the player has deleted.
    const bool wasDeleted = !_storage.exists(_file) && !_storage.exists(_file + ".damaged");
    if (!wasDeleted && !readCopy(_file)) readCopy(backupFile());
}

Store::~Store() = default;

bool Store::flush() {
    const std::string text = _data->dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (_damagedCopyInTheWay) _damagedCopyInTheWay = !setAside(_file);

    if (_damagedCopyInTheWay || !_storage.write(_file, text)) {
        _log("Could not write the store " + _file);
        return false;
    }
    // The backup is a twin, so that damage costs no progress. It comes second, in case there is room for one copy only.
    _storage.write(backupFile(), text);
    return true;
}

void Store::clear() {
    *_data = nlohmann::json::object();
    // The backup goes first, or a crash in between would bring an older save back.
    if (!_storage.remove(backupFile()) || (!_damagedCopyInTheWay && !_storage.remove(_file)))
        _log("Could not delete the store " + _file);
}

bool Store::readCopy(const std::string& file) {
    if (!_storage.exists(file)) return false;

    const std::optional<std::string> text = _storage.read(file);
    nlohmann::json value = text ? parseShallow(*text) : nlohmann::json();
    if (!value.is_object()) {
        _log("The store " + file + " is damaged and is set aside");
        if (!setAside(file) && file == _file) _damagedCopyInTheWay = true;
        return false;
    }
    *_data = std::move(value);
    return true;
}

bool Store::setAside(const std::string& file) {
    if (!_storage.exists(file)) return true;
    std::string aside = file + ".damaged";
    for (int number = 2; _storage.exists(aside); ++number)
        aside = file + ".damaged" + std::to_string(number);
    return _storage.rename(file, aside);
}

std::string Store::backupFile() const {
    return _file + ".bak";
}

Store& Stores::open(std::string_view name) {
    return _open.try_emplace(std::string(name), name, _storage, _log).first->second;
}

} // namespace platform
