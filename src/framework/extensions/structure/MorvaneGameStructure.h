#pragma once

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>

namespace pugi {
class xml_node;
}

namespace framework {

/// One of the maker's games, as the games list describes it for the platform that we run on.
class MorvaneGameStructure {
public:
    MorvaneGameStructure(const pugi::xml_node& game, unsigned position);
    /// Nothing when the stored entry is damaged.
    static std::optional<MorvaneGameStructure> restore(const nlohmann::json& entry);

    /// Its place among the list's games for this platform.
    unsigned index;
    /// The player has been shown the game; it is new until then.
    bool active = false;

    const std::string& id() const { return _id; }
    const std::string& image() const { return _image; }
    const std::string& version() const { return _version; }
    const std::string& url() const { return _url; }

    /// The stored form.
    nlohmann::json object() const;

private:
    std::string _markup;
    std::string _id;
    std::string _image;
    std::string _version;
    std::string _url;
};

} // namespace framework
