#pragma once

#include "game/model/data/XMLassets.h"

#include <pugixml.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace game {

/// The text of an attribute or an element. What is absent reads as empty, as 0 or as unset.
class DataValue {
public:
    explicit DataValue(std::string_view text) : _text(text) {}

    std::string text() const { return std::string(_text); }
    /// The number that the text begins with.
    double real() const;
    int integer() const;
    bool flag() const { return _text == "true"; }

private:
    std::string_view _text;
};

/// An element of a data file, or the absence of one. Valid while its file lives.
class DataElement {
public:
    DataElement(pugi::xml_node node, std::string_view fileName) : _node(node), _fileName(fileName) {}

    DataValue attribute(const char* name) const { return DataValue(_node.attribute(name).value()); }
    /// The text of the first child element of this name.
    DataValue value(const char* name) const { return DataValue(_node.child(name).text().get()); }

    pugi::xml_node node() const { return _node; }
    DataElement child(const char* name) const { return {_node.child(name), _fileName}; }
    /// The child elements in order; all of them when no name is given.
    std::vector<DataElement> children(std::string_view name = {}) const;

    /// Throws a DataError such as "levels.xml: levels/level[3]/waves/wave[1]: ...".
    [[noreturn]] void refuse(const std::string& reason) const;

private:
    pugi::xml_node _node;
    std::string_view _fileName;
};

/// One parsed data file.
class DataFile {
public:
    /// Throws a DataError when the text is not XML. `fileName` must outlive the file.
    DataFile(std::string_view fileName, std::string_view text);

    DataElement root() const& { return {_document.document_element(), _fileName}; }
    DataElement root() const&& = delete;

private:
    std::string_view _fileName;
    pugi::xml_document _document;
};

} // namespace game
