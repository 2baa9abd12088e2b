#pragma once

#include "baker/Basics.h"

#include <map>

namespace baker {

/// A piece of plain SVG, with the definitions it refers to.
struct Fragment {
    std::string text;
    /// By id. The map's order keeps documents and hashes the same from run to run.
    std::map<std::string, const Fragment*> needs;
    /// Of the text and all it needs; set by seal().
    Hash hash = 0;

    void seal();
    /// Everything it needs, directly or not, as a `<defs>` element.
    std::string definitions() const;
};

/// ` name="value"`, escaped.
std::string attribute(std::string_view name, std::string_view value);

} // namespace baker
