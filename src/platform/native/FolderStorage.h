#pragma once

#include "platform/Stores.h"

#include <filesystem>

namespace platform {

/// Keeps each text as a file of one folder, which is made at the first write.
class FolderStorage final : public Storage {
public:
    explicit FolderStorage(std::filesystem::path folder) : _folder(std::move(folder)) {}

    bool exists(const std::string& name) override;
    std::optional<std::string> read(const std::string& name) override;
    bool write(const std::string& name, std::string_view text) override;
    bool rename(const std::string& from, const std::string& to) override;
    bool remove(const std::string& name) override;

private:
    std::filesystem::path _folder;
};

} // namespace platform
