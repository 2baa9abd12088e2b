/*
 * Makes a folder with a unique name and deletes it, contents included, at the end.
 */
#pragma once

#include <cstdlib>
#include <filesystem>

/// An empty folder that goes with the object.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string name = std::filesystem::temp_directory_path() / "zarnholt-XXXXXX";
        // mkdtemp puts the unique ending into `name` itself.
        _path = mkdtemp(name.data());
    }
    ~TemporaryFolder() { std::filesystem::remove_all(_path); }

    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};
