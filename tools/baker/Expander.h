#pragma once

#include "baker/Fragment.h"

#include <pugixml.hpp>

namespace baker {

class Library;

/// Writes one drawing as plain SVG: palette names, `paint`, `brush` and text are spelt out, and every reference is
/// pointed at a definition of the library.
class Expander {
public:
    /// `home` is the drawing's file; `id` is its id in the output, and the stem of any helper ids it needs.
    Expander(Library& library, std::string home, std::string id, Fragment& out);

    void write(pugi::xml_node drawing);

private:
    using Attributes = std::map<std::string, std::string>;

    void element(pugi::xml_node node, const std::string& id);
    void children(pugi::xml_node node);
    void painted(pugi::xml_node node, const std::string& tag, Attributes attributes, const std::string& brushEdge);
    Attributes resolvedAttributes(pugi::xml_node node);
    std::string textOutline(pugi::xml_node node, Attributes& attributes) const;

    Library& _library;
    std::string _home, _id;
    Fragment& _out;
    int _shapes = 0;
};

/// Moves every number in the attributes of `drawing` and its descendants `share` of the way to its twin in `target`.
void morph(pugi::xml_node drawing, pugi::xml_node target, double share);

} // namespace baker
