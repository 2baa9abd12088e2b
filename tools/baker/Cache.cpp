#include "baker/Cache.h"

#include <librsvg/rsvg.h>

#include <chrono>
#include <cstdlib>

namespace baker {
namespace {

/// Raise this when the same SVG is to give other bytes: a change to trimming, packing or encoding.
constexpr std::string_view CACHE_FORMAT = "6";
constexpr std::chrono::days SHELF_LIFE{7};

using FileClock = std::filesystem::file_time_type::clock;

} // namespace

std::filesystem::path Cache::usualFolder() {
    return std::filesystem::path(g_get_user_cache_dir()) / "zarnholt-baker";
}

std::optional<std::string> Cache::find(Hash key) const {
    std::error_code missing;
    std::filesystem::last_write_time(pathOf(key), FileClock::now(), missing);
    if (missing) return std::nullopt;
    try {
        return readFile(pathOf(key));
    } catch (const Error&) {
        return std::nullopt;
    }
}

void Cache::store(Hash key, std::string_view bytes) const {
    try {
        writeFile(pathOf(key), bytes);
    } catch (const std::runtime_error&) {
        // It will be made again next time.
    }
}

void Cache::sweep() const {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(_folder, error))
        if (const auto used = entry.last_write_time(error); !error && used < FileClock::now() - SHELF_LIFE)
            std::filesystem::remove(entry, error);
}

std::filesystem::path Cache::pathOf(Hash key) const {
    return _folder / std::to_string(hashOf(CACHE_FORMAT, hashOf(LIBRSVG_VERSION, key)));
}

} // namespace baker
