/*
 * Reads whole files and replaces files in one step. The order in writeFile matters: the temporary
 * file is written and synced, then renamed over the target, then the folder is synced.
 */
#include "platform/native/Files.h"

#include "platform/common/Handle.h"

#include <dirent.h>
#include <unistd.h>

#include <cstdio>

namespace platform {
namespace {

void closeFile(std::FILE* file) {
    std::fclose(file);
}

void closeFolder(DIR* folder) {
    closedir(folder);
}

using File = Handle<std::FILE, closeFile>;

bool writeAndSync(const std::filesystem::path& path, ByteView content) {
    const File file(std::fopen(path.c_str(), "wbe"));
    if (!file) return false;
    // Writing one item of the full size makes a short write return 0. Empty content would return 0
    // as well, so it skips the call.
    if (!content.empty() && std::fwrite(content.data(), content.size(), 1, file.get()) != 1) return false;
    // fflush hands the buffered bytes to the kernel first; fsync alone would miss them.
    return std::fflush(file.get()) == 0 && fsync(fileno(file.get())) == 0;
}

/// A rename is only safe from a power cut once its folder is on the disk.
void syncFolder(const std::filesystem::path& path) {
    if (const Handle<DIR, closeFolder> folder{opendir(path.empty() ? "." : path.c_str())}) fsync(dirfd(folder.get()));
}

} // namespace

std::optional<Bytes> readFile(const std::filesystem::path& path) {
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    if (error) return {};
    const File file(std::fopen(path.c_str(), "rbe"));
    if (!file) return {};

    Bytes content(size);
    // A file that has shrunk since it was measured fails here. An empty file gives empty bytes,
    // not nothing.
    if (size > 0 && std::fread(content.data(), size, 1, file.get()) != 1) return {};
    return content;
}

bool writeFile(const std::filesystem::path& path, ByteView content) {
    std::filesystem::path temporary = path;
    // The process id keeps two running programs from sharing a temporary file.
    temporary += ".tmp" + std::to_string(getpid());
    if (!writeAndSync(temporary, content) || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    syncFolder(path.parent_path());
    return true;
}

std::filesystem::path programFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

} // namespace platform
