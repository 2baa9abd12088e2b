/*
 * Maps each name to a path in `_folder` and reports file errors as false or nothing. Reading and
 * writing go through Files, so a write replaces the old text whole.
 */
#include "platform/native/FolderStorage.h"

#include "platform/native/Files.h"

namespace platform {

bool FolderStorage::exists(const std::string& name) {
    std::error_code error;
    return std::filesystem::exists(_folder / name, error);
}

std::optional<std::string> FolderStorage::read(const std::string& name) {
    const std::optional<Bytes> content = readFile(_folder / name);
    if (!content) return {};
    return std::string(asText(*content));
}

bool FolderStorage::write(const std::string& name, std::string_view text) {
    std::error_code error;
    // The error is not looked at, since without the folder writeFile fails and returns false.
    std::filesystem::create_directories(_folder, error);
    return writeFile(_folder / name, toBytes(text));
}

bool FolderStorage::rename(const std::string& from, const std::string& to) {
    std::error_code error;
    std::filesystem::rename(_folder / from, _folder / to, error);
    return !error;
}

bool FolderStorage::remove(const std::string& name) {
    std::error_code error;
    // A missing file is no error here, so removing an absent name returns true.
    std::filesystem::remove(_folder / name, error);
    return !error;
}

} // namespace platform
