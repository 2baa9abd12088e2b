/*
 * Keeps named texts in a map, which a test can fill, inspect or make read-only.
 */
#pragma once

#include "platform/Stores.h"

namespace platform {

class MemoryStorage final : public Storage {
public:
    bool exists(const std::string& name) override { return texts.contains(name); }

    std::optional<std::string> read(const std::string& name) override {
        if (!exists(name)) return {};
        return texts.at(name);
    }

    bool write(const std::string& name, std::string_view text) override {
        if (!readOnly) texts[name] = text;
        return !readOnly;
    }

    bool rename(const std::string& from, const std::string& to) override {
        // Inserting into a std::map leaves references valid, so the source text can be read while
        // the target is written.
        return exists(from) && write(to, texts.at(from)) && remove(from);
    }

    // Reports whether the name is absent afterwards, so removing an unknown name succeeds, even
    // when read-only.
    bool remove(const std::string& name) override {
        if (!readOnly) texts.erase(name);
        return !exists(name);
    }

    std::map<std::string, std::string> texts;
    bool readOnly = false;
};

} // namespace platform
