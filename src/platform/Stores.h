#pragma once

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

/// Named texts that outlive the run: the files of a folder, or a browser's local storage.
class Storage {
public:
    virtual ~Storage() = default;

    virtual bool exists(const std::string& name) = 0;
    virtual std::optional<std::string> read(const std::string& name) = 0;
    /// All or nothing: after a failure or a crash the old text is still whole.
    virtual bool write(const std::string& name, std::string_view text) = 0;
    virtual bool rename(const std::string& from, const std::string& to) = 0;
    /// True when the name is gone, also if it never was there.
    virtual bool remove(const std::string& name) = 0;
};

using LogFunction = std::function<void(std::string_view)>;

/// One JSON object, changed in memory and written whole by `flush`. A second copy is kept, and is read when the first
/// turns out damaged; a damaged copy is set aside and never overwritten.
class Store {
public:
    Store(std::string_view name, Storage& storage, LogFunction log);
    ~Store();

    /// Always an object. Its values come from the player's disk: check their types before use.
    nlohmann::json& data() { return *_data; }

    /// False, and a log line, when the device refuses; the values stay in memory for the next flush.
    bool flush();
    /// Removes every key and the stored copies.
    void clear();

private:
    bool readCopy(const std::string& file);
    bool setAside(const std::string& file);
    std::string backupFile() const;

    std::string _file;
    Storage& _storage;
    LogFunction _log;
    std::unique_ptr<nlohmann::json> _data;
    bool _damagedCopyInTheWay = false;
};

/// The named stores of a run. Opening a name twice gives the same store.
class Stores {
public:
    Stores(Storage& storage, LogFunction log) : _storage(storage), _log(std::move(log)) {}

    Store& open(std::string_view name);
    /// Drops what is held in memory, as the end of the program does.
    void closeAll() { _open.clear(); }

private:
    Storage& _storage;
    LogFunction _log;
    std::map<std::string, Store, std::less<>> _open;
};

} // namespace platform
