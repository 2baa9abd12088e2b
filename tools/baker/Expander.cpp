/*
 * Writes a drawing's XML tree as plain SVG text into a Fragment. For each node, element() resolves
 * colours and references, turns text and brush strokes into outlines, and then either writes the
 * tag and its children or hands a shape with paint to painted(), which builds it from layers and
 * puts the children among them. The attributes travel in a map; a step removes those it consumes,
 * and the rest are written as they stand. morph() works apart from this, on the trees themselves.
 */
#include "baker/Expander.h"

#include "baker/Brush.h"
#include "baker/Library.h"
#include "baker/Proofreading.h"

#include <set>

namespace baker {
namespace {

/// The way shadows fall.
constexpr Point SUNLIGHT{.6, .8};

using AttributeMap = std::map<std::string, std::string>;

// Removes what it reads, so that spelt() does not write it as well. The fallback replaces an
// absent attribute, not an empty one.
std::string take(AttributeMap& attributes, const std::string& name, const std::string& fallback = {}) {
    const auto entry = attributes.extract(name);
    return entry ? entry.mapped() : fallback;
}

std::string spelt(const AttributeMap& attributes) {
    std::string text;
    for (const auto& [name, value] : attributes)
        text += attribute(name, value);
    return text;
}

// Once the geometry is out of the map, painted() can repeat the shape in several layers while the
// group around them carries the other attributes.
std::string takeGeometry(AttributeMap& attributes) {
    std::string text;
    for (const char* name : {"d", "points", "x", "y", "width", "height", "cx", "cy", "r", "rx", "ry"})
        if (attributes.contains(name)) text += attribute(name, take(attributes, name));
    return text;
}

// Keeps the characters between the numbers of `from` and drops those of `to`: "M10" and "M20" at a
// share of .5 give "M 15". The space that is put in keeps neighbouring numbers from running
// together.
std::string blendNumbers(std::string_view from, std::string_view to, double share) {
    const auto nextNumber = [](std::string_view& text, std::string& skipped) -> std::optional<double> {
        for (; !text.empty(); text.remove_prefix(1)) {
            if (const auto number = takeNumber(text)) return number;
            skipped += text.front();
        }
        return std::nullopt;
    };
    const std::string original(from);
    std::string result, unused;
    for (;;) {
        const auto a = nextNumber(from, result), b = nextNumber(to, unused);
        if (!a && !b) return result;
        if (!a || !b) throw Error("cannot morph " + inQuotes(original) + ": its twin has another count of numbers");
        if (!result.empty()) result += ' ';
        result += toText(std::lerp(*a, *b, share));
    }
}

} // namespace

Expander::Expander(Library& library, std::string home, std::string id, Fragment& out)
    : _library(library), _home(std::move(home)), _id(std::move(id)), _out(out) {}

void Expander::write(pugi::xml_node drawing) {
    element(drawing, _id);
}

void Expander::element(pugi::xml_node node, const std::string& id) {
    std::string tag = node.name();
    checkElementName(tag);
    checkPathData(node.attribute("d").value());
    auto attributes = resolvedAttributes(node);
    // An inner id is a drawing of its own, written again when something refers to it.
    attributes.erase("id");
    if (!id.empty()) attributes["id"] = id;

    if (tag == "svg") {
        tag = "g";
    } else if (tag == "text") {
        tag = "path";
        // textOutline() takes the position and font attributes out of the map, so they do not end
        // up on the path, whose outline already includes them.
        attributes["d"] = textOutline(node, attributes);
    }

    // Stays empty without a brush, which is how painted() tells brush strokes from other shapes.
    std::string brushEdge;
    if (attributes.contains("brush")) {
        std::vector<double> widths;
        for (const auto& width : split(take(attributes, "brush")))
            widths.push_back(toNumber(width));
        const auto outline = brushOutline(attributes["d"], widths);
        attributes["d"] = outline.closed;
        brushEdge = take(attributes, "open").empty() ? outline.closed : outline.open;
        // emplace() leaves a fill or stroke that the drawing has set itself.
        if (!attributes.contains("paint")) {
            attributes.emplace("fill", _library.palette().colour("ink"));
            attributes.emplace("stroke", "none");
        }
    }
    if (attributes.contains("paint")) return painted(node, tag, std::move(attributes), brushEdge);

    _out.text += "<" + tag + spelt(attributes) + ">";
    children(node);
    _out.text += "</" + tag + ">";
}

void Expander::children(pugi::xml_node node) {
    for (const auto child : node.children())
        if (child.type() == pugi::node_element && std::string_view(child.name()) != "defs") element(child, {});
}

// From bottom to top: ink, if it goes behind; the whole shape in the shade tone; the mid tone,
// shifted against the sunlight; a rim of the light tone; the children; and ink, if it goes in
// front. What is left in `attributes`, such as the id or a transform, goes on the outer group and
// so holds for all layers.
void Expander::painted(pugi::xml_node node, const std::string& tag, Attributes attributes,
                       const std::string& brushEdge) {
    if (tag == "g" || tag == "use") throw Error("paint belongs on a shape, not on <" + tag + ">");
    const Tones tones = _library.palette().tones(take(attributes, "paint"));
    const double line = toNumber(take(attributes, "line", "2.2")), shade = toNumber(take(attributes, "shade", "3")),
                 shine = toNumber(take(attributes, "shine", "1.5"));
    const auto ink =
        attribute("fill", "none") + attribute("stroke", take(attributes, "stroke", _library.palette().colour("ink")));
    const std::string shape = "<" + tag + takeGeometry(attributes);
    // Clip paths go by clip-rule and ignore fill-rule. The shapes inside inherit both from the
    // outer group.
    if (attributes.contains("fill-rule")) attributes["clip-rule"] = attributes["fill-rule"];

    // Brush strokes and letters may overlap themselves, so their outline goes behind them, where no seam shows.
    const bool inkBehind = !brushEdge.empty() || std::string_view(node.name()) == "text";
    // Ink in front is centred on the edge and covers half its width of the tones, so the shade and
    // shine are widened by as much to stay visible in full.
    const double hidden = inkBehind ? 0 : line / 2;
    const auto moved = [&](double depth) {
        return shape + attribute("transform", "translate(" + (SUNLIGHT * depth).text() + ")");
    };
    const auto fill = [&](double depth, const std::string& colour) {
        _out.text += moved(depth) + attribute("fill", colour) + attribute("stroke", "none") + "/>";
    };
    // Opens a group that the caller has to close. The counter runs on through the whole drawing,
    // so each clip gets an id of its own.
    const auto beginClip = [&](double depth) {
        const auto clip = _id + "." + std::to_string(_shapes++);
        _out.text += "<clipPath" + attribute("id", clip) + ">" + moved(depth) + "/></clipPath><g" +
                     attribute("clip-path", "url(#" + clip + ")") + ">";
    };

    _out.text += "<g" + spelt(attributes) + ">";
    // The fills cover the inner half of this stroke, so the doubled width leaves `line` to be seen
    // outside.
    if (inkBehind && line > 0)
        _out.text += (brushEdge.empty() ? shape : "<path" + attribute("d", brushEdge)) + ink +
                     attribute("stroke-width", toText(2 * line)) + "/>";
    // With the defaults this is -3 - 1.1 = -4.1, which moves the mid tone by (-2.46, -3.28) and
    // bares the shade at the lower right. Without shade the base is already the mid tone, and
    // nothing is shifted.
    const double lit = shade > 0 ? -shade - hidden : 0;
    fill(0, shade > 0 ? tones.shade : tones.mid);
    beginClip(0);
    if (shade > 0) fill(lit, tones.mid);
    if (shine > 0) {
        // The light stops short of the shade, or it would glint through the soft edge between the tones.
        fill(lit - 1.5, tones.light);
        // Within the mid tone's own area, covers the light again except for a rim on the side that
        // faces the sun. By default the rim is 1.5 + 1.1 = 2.6 deep, of which the ink hides 1.1.
        beginClip(lit);
        fill(shine + hidden, tones.mid);
        _out.text += "</g>";
    }
    children(node);
    _out.text += "</g>";
    if (!inkBehind && line > 0) _out.text += shape + ink + attribute("stroke-width", toText(line)) + "/>";
    _out.text += "</g>";
}

Expander::Attributes Expander::resolvedAttributes(pugi::xml_node node) {
    static const std::set<std::string> COLOURS{"fill",       "stroke",      "color",
                                               "stop-color", "flood-color", "lighting-color"};
    Attributes attributes;
    for (const auto source : node.attributes()) {
        const std::string name = source.name(), value = source.value();
        // This has to come before the test for a colon, which would drop xlink:href along with
        // other prefixed names.
        if (name == "href" || name == "xlink:href") {
            attributes["href"] = "#" + _library.picture(value, _home, _out);
        } else if (value.starts_with("url(") && value.ends_with(")")) {
            // Cuts off "url(" and the closing bracket: of the 10 characters in "url(#glow)", the 5
            // from position 4 on remain, "#glow".
            attributes[name] = "url(#" + _library.picture(value.substr(4, value.size() - 5), _home, _out) + ")";
        } else if (!name.starts_with("xmlns") && name.find(':') == name.npos) {
            attributes[name] = COLOURS.contains(name) ? _library.palette().colour(value) : value;
        }
    }
    return attributes;
}

std::string Expander::textOutline(pugi::xml_node node, Attributes& attributes) const {
    const auto number = [&](const char* name, const char* fallback) {
        return toNumber(take(attributes, name, fallback));
    };
    // The anchor becomes .5 for middle, 1 for end by way of the comparison, and 0 for anything
    // else.
    const auto anchor = take(attributes, "text-anchor");
    const TextLayout layout{.position = {number("x", "0"), number("y", "0")},
                            .size = number("font-size", "16"),
                            .spacing = number("letter-spacing", "0"),
                            .anchor = anchor == "middle" ? .5 : anchor == "end"};
    std::string text;
    for (const auto& word : split(node.child_value()))
        text += (text.empty() ? "" : " ") + word;
    return _library.font(take(attributes, "font-family")).outline(text, layout);
}

void morph(pugi::xml_node drawing, pugi::xml_node target, double share) {
    if (std::string_view(drawing.name()) != target.name()) throw Error("cannot morph drawings whose elements differ");
    for (auto own : drawing.attributes()) {
        const std::string_view name = own.name(), from = own.value(), to = target.attribute(own.name()).value();
        // Digits in an id, a hex colour or a reference are not quantities, so such values stay as
        // `drawing` has them.
        const bool isName = name == "id" || from.find('#') != from.npos || from.starts_with('@');
        if (!isName && !to.empty() && from != to) own.set_value(blendNumbers(from, to, share).c_str());
    }
    // Children are paired by position. If an element has no twin, the null node's empty name fails
    // the check above; surplus children of `target` are ignored.
    auto twin = target.first_child();
    for (const auto child : drawing.children()) {
        morph(child, twin, share);
        twin = twin.next_sibling();
    }
}

} // namespace baker
