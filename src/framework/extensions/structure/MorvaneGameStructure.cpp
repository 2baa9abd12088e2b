/*
 * Reads one game's node into plain fields and converts the game to and from its stored JSON. The
 * node's whole markup is kept, so restore can feed it to the same constructor, and only index and
 * active are stored beside it.
 */
#include "framework/extensions/structure/MorvaneGameStructure.h"

#include "engine/core/Numbers.h"
#include "framework/MorvaneGameFrameworkAddons.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

namespace framework {
namespace {

struct MarkupWriter : pugi::xml_writer {
    // pugixml may hand over the text in several pieces, hence the append.
    void write(const void* data, std::size_t size) override { text.append(static_cast<const char*>(data), size); }

    std::string text;
};

} // namespace

MorvaneGameStructure::MorvaneGameStructure(const pugi::xml_node& game, unsigned position)
    : index(position), _id(game.child_value("id")), _image(game.child_value("image")) {
    // Without a child for this platform pugixml gives an empty node, and version and url end up
    // empty.
    const pugi::xml_node edition = game.child(std::string(addons().os()).c_str());
    _version = edition.child_value("version");
    _url = edition.child_value("url");

    MarkupWriter writer;
    game.print(writer, "", pugi::format_raw);
    _markup = std::move(writer.text);
}

std::optional<MorvaneGameStructure> MorvaneGameStructure::restore(const nlohmann::json& entry) {
    // A missing key reads as null, so the checks below treat it like a value of the wrong type.
    const auto field = [&entry](const char* key) { return entry.contains(key) ? entry[key] : nlohmann::json(); };
    const Xml xml = field("xml").is_string() ? parseXml(field("xml").get<std::string>()) : nullptr;
    if (!xml) return std::nullopt;

    // A missing index gives 0, and -3 is raised to 0 before it becomes unsigned.
    const int position = field("index").is_number() ? engine::toInt(field("index").get<double>()) : 0;
    MorvaneGameStructure game(xml->document_element(), std::max(position, 0));
    game.active = field("active") == true;
    return game;
}

nlohmann::json MorvaneGameStructure::object() const {
    return {{"xml", _markup}, {"active", active}, {"index", index}};
}

} // namespace framework
