/*
 * Stores texts through the page's `storage` script, with exists and rename built from read, write
 * and remove.
 */
#pragma once

#include "platform/Stores.h"
#include "platform/web/Script.h"

namespace platform {

/// The browser's local storage. Where the page may not use it, every write is refused.
class LocalStorage final : public Storage {
public:
    bool exists(const std::string& name) override { return read(name).has_value(); }

    std::optional<std::string> read(const std::string& name) override {
        const val text = shell("storage").call<val>("read", name);
        // Any result but a string counts as no text. An empty string is still a text, so exists is
        // true for it.
        if (!text.isString()) return {};
        return text.as<std::string>();
    }

    bool write(const std::string& name, std::string_view text) override {
        return shell("storage").call<bool>("write", name, std::string(text));
    }

    bool rename(const std::string& from, const std::string& to) override {
        const std::optional<std::string> text = read(from);
        // The old name goes only after the copy is written, so a refused write leaves the text
        // where it was.
        return text && write(to, *text) && remove(from);
    }

    bool remove(const std::string& name) override { return shell("storage").call<bool>("remove", name); }
};

} // namespace platform
