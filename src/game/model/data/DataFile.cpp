/*
 * Parses XML text with pugixml and reports bad data as a DataError naming the file and the place.
 * DataFile owns the document; elements and values are views into it, so a failed lookup gives an
 * empty view, not an error.
 */
#include "game/model/data/DataFile.h"

#include "engine/core/Numbers.h"
#include "game/model/data/Constants.h"

#include <algorithm>

namespace game {
namespace {

/// "level[3]", counted from 1 among the siblings of that name; the bare name for an only one.
std::string pathStep(pugi::xml_node node) {
    const char* name = node.name();
    int position = 0;
    // Counts the node itself, then each earlier sibling of its name, so a third "level" ends at 3.
    // The first of several still gets "[1]", because next_sibling finds another.
    for (auto sibling = node; sibling; sibling = sibling.previous_sibling(name))
        ++position;
    if (position == 1 && !node.next_sibling(name)) return name;
    return std::string(name) + "[" + std::to_string(position) + "]";
}

std::string pathTo(pugi::xml_node node) {
    // The root's parent is the document node, which is not an element, so the recursion ends
    // there.
    const bool isRoot = node.parent().type() != pugi::node_element;
    return isRoot ? pathStep(node) : pathTo(node.parent()) + "/" + pathStep(node);
}

} // namespace

double DataValue::real() const {
    return engine::parseLeadingNumber(_text).value_or(UNSET);
}

int DataValue::integer() const {
    return engine::toInt(real());
}

std::vector<DataElement> DataElement::children(std::string_view name) const {
    std::vector<DataElement> elements;
    for (const pugi::xml_node node : _node.children())
        if (node.type() == pugi::node_element && (name.empty() || name == node.name()))
            elements.emplace_back(node, _fileName);
    return elements;
}

void DataElement::refuse(const std::string& reason) const {
    throw DataError(std::string(_fileName) + ": " + pathTo(_node) + ": " + reason);
}

DataFile::DataFile(std::string_view fileName, std::string_view text) : _fileName(fileName) {
    // load_buffer copies the text, so `text` need not outlive this call.
    const auto result = _document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_trim_pcdata);
    if (result) return;
    const auto before = text.substr(0, static_cast<std::size_t>(result.offset));
    const auto line = 1 + std::count(before.begin(), before.end(), '\n');
    throw DataError(std::string(fileName) + ": line " + std::to_string(line) + ": " + result.description());
}

} // namespace game
