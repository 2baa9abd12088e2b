#pragma once

#include "baker/Basics.h"

namespace baker {

/// Results kept on disk under the hash of all they were made from, so that any number of builds can share them.
/// A cache that cannot be read or written only makes baking slower.
class Cache {
public:
    explicit Cache(std::filesystem::path folder) : _folder(std::move(folder)) {}

    static std::filesystem::path usualFolder();

    std::optional<std::string> find(Hash key) const;
    void store(Hash key, std::string_view bytes) const;
    /// Deletes what no build has asked for lately.
    void sweep() const;

private:
    std::filesystem::path pathOf(Hash key) const;

    std::filesystem::path _folder;
};

} // namespace baker
