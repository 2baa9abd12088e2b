/*
 * Turns a tree of vector elements into a JSON layout record, and reads such records back. Writing
 * goes through describe(), which fills the keys common to every element, then those of its kind,
 * and calls itself for the children of a plain clip. Reading starts in setObject(), which builds
 * one reader for each child record; the getters then look their keys up through find() on each
 * call, so they see later changes to the shared JSON.
 */
#include "framework/depositary/virtual/VirtualDisplayObject.h"

#include "engine/core/Numbers.h"
#include "framework/Text.h"
#include "framework/depositary/vector/VectorElement.h"

#include <nlohmann/json.hpp>

namespace framework {
namespace {

using nlohmann::json;
using Type = VirtualDisplayObject::Type;

json describe(VectorElement& element);

void describeText(const VectorText& text, json& record) {
    record["t"] = Type::Text;
    record["fn"] = text.font;
    record["fs"] = text.size;
    record["fc"] = text.color;
    record["fa"] = text.align;
    std::string lines = text.text;
    // One character replaces one, so the length of the text stays the same.
    std::replace(lines.begin(), lines.end(), '\n', '\r');
    record["txt"] = lines;
    record["ff"] = json::array();
    for (const VectorText::Filter& filter : text.filters) {
        // emplace_back gives the new entry, made from the map of numbers; the class is written
        // last and so wins over a property of that name.
        record["ff"].emplace_back(filter.properties)["class"] = filter.className;
    }
}

// Shapes are left out whatever their name. A clip with a className stays even if it is called
// "instance7"; anything else with "instance" in its name goes, while an empty name is kept.
bool isWorthDescribing(const VectorElement& child) {
    if (dynamic_cast<const VectorShape*>(&child)) return false;
    const auto* clip = dynamic_cast<const VectorClip*>(&child);
    return (clip && !clip->className.empty()) || !contains(child.name, "instance");
}

void describeClip(VectorClip& clip, json& record) {
    // Must come before children() is read below, so that "ch" lists the first frame.
    clip.currentFrame = 0;
    record["nf"] = clip.frames.size();
    record["ch"] = json::array();

    // Later sources overwrite earlier ones: params, then className, then properties. With
    // className "A" and a property className "B", the record holds "B".
    VectorClip::Values params = clip.params.value_or(VectorClip::Values());
    if (!clip.className.empty()) params["className"] = clip.className;
    for (const auto& [key, value] : clip.properties) {
        if (key != "params") params[key] = value;
    }
    record["pr"] = params;

    // A clip with parameters is built by code of its own, which has no use for its insides.
    if (clip.params || !params.empty()) return;
    for (const VectorElementPtr& child : clip.children()) {
        if (isWorthDescribing(*child)) record["ch"].push_back(describe(*child));
    }
}

json describe(VectorElement& element) {
    // A hint stands in for the real content when the corner is sought. Either way the corner is in
    // the element's own space, before its scale and rotation: at x 100 with content from -5, dxX
    // is 95.
    const VectorElement* hint = element.getChildByName("hint");
    const engine::Rect content =
        hint ? hint->boundsUnder(hint->transform(), Strokes::Included) : element.boundsUnder({}, Strokes::Excluded);
    // Only the scale goes in, so the size ignores rotation: a stroke-free picture 10 wide at
    // scaleX 2 gives w 20.
    const engine::Rect unturned = element.boundsUnder({.a = element.scaleX, .d = element.scaleY}, Strokes::Included);
    json record = {{"n", element.name},
                   {"t", Type::Clip},
                   {"x", element.x},
                   {"y", element.y},
                   {"dxX", element.x + content.x},
                   {"dyY", element.y + content.y},
                   {"w", unturned.width},
                   {"h", unturned.height},
                   {"sx", element.scaleX},
                   {"sy", element.scaleY},
                   {"r", element.rotation}};

    std::string kind = "Drawing";
    if (auto* clip = dynamic_cast<VectorClip*>(&element)) {
        kind = "MovieClip";
        describeClip(*clip, record);
    } else if (const auto* text = dynamic_cast<const VectorText*>(&element)) {
        kind = "TextField";
        describeText(*text, record);
    } else if (dynamic_cast<const VectorButton*>(&element)) {
        kind = "Button";
        record["t"] = Type::Button;
    }
    record["cl"] = element.linkage.empty() ? "framework::" + kind : element.linkage;
    return record;
}

// Gives nothing for an entry without a class or with one other than these two. A value that is
// missing or not a number falls back to the default.
std::optional<FontFilter> readFilter(const json& entry) {
    constexpr double GLOW_BLUR = 6;
    const auto kind = entry.find("class");
    if (kind == entry.end() || (*kind != "DropShadowFilter" && *kind != "GlowFilter")) return std::nullopt;

    const auto read = [&entry](const char* key, double fallback) {
        const auto value = entry.find(key);
        return value != entry.end() && value->is_number() ? value->get<double>() : fallback;
    };
    FontFilter filter;
    if (*kind == "GlowFilter") {
        // Distance and angle are not read for a glow, so numbers given for them have no effect.
        filter = {.kind = FontFilter::Kind::GlowFilter, .distance = 0, .blurX = GLOW_BLUR, .blurY = GLOW_BLUR};
    } else {
        filter.distance = read("distance", filter.distance);
        filter.angle = read("angle", filter.angle);
    }
    filter.color = static_cast<std::uint32_t>(engine::toInt(read("color", filter.color)));
    filter.alpha = read("alpha", filter.alpha);
    filter.blurX = read("blurX", filter.blurX);
    filter.blurY = read("blurY", filter.blurY);
    filter.strength = read("strength", filter.strength);
    return filter;
}

} // namespace

VirtualDisplayObject::VirtualDisplayObject(VectorElement& element) {
    setObject(std::make_shared<json>(describe(element)));
}

VirtualDisplayObject VirtualDisplayObject::cloneByObject(Record record) {
    VirtualDisplayObject reader;
    reader.setObject(std::move(record));
    return reader;
}

void VirtualDisplayObject::setObject(Record record) {
    _record = std::move(record);
    // The old readers go first, since a record without a list of children returns early and must
    // not keep them.
    _childrens.clear();
    const json* children = find("ch");
    if (type() != Type::Clip || !children || !children->is_array()) return;
    // The child's pointer shares ownership of the whole tree but points at its own node, so a
    // child reader may outlive its parent. Adding to "ch" afterwards can move the nodes; call
    // setObject() again then.
    for (json& child : _record->at("ch"))
        _childrens.push_back(cloneByObject(Record(_record, &child)));
}

const VirtualDisplayObject* VirtualDisplayObject::getChildrenByName(std::string_view name) const {
    // Searches from the end, so of two children with the same name the one further in front is
    // found. The pointer lasts until the next setObject().
    const auto child = std::find_if(_childrens.rbegin(), _childrens.rend(),
                                    [name](const VirtualDisplayObject& candidate) { return candidate.name() == name; });
    return child == _childrens.rend() ? nullptr : &*child;
}

Type VirtualDisplayObject::type() const {
    return static_cast<Type>(engine::toInt(readNumber("t")));
}

std::vector<FontFilter> VirtualDisplayObject::fontFilters() const {
    std::vector<FontFilter> filters;
    const json* entries = find("ff");
    if (!entries) return filters;
    for (const json& entry : *entries) {
        if (const auto filter = readFilter(entry)) filters.push_back(*filter);
    }
    return filters;
}

const json* VirtualDisplayObject::find(const char* key) const {
    if (!_record) return nullptr;
    const auto value = _record->find(key);
    return value == _record->end() ? nullptr : &*value;
}

double VirtualDisplayObject::readNumber(const char* key) const {
    const json* value = find(key);
    if (value && value->is_number()) return value->get<double>();
    // Numbers written as text are accepted too, so "12" can stand for 12.
    return engine::parseNumber(readText(key)).value_or(engine::NOT_A_NUMBER);
}

std::string VirtualDisplayObject::readText(const char* key) const {
    const json* value = find(key);
    if (!value || value->is_null()) return {};
    if (value->is_number()) return engine::numberToText(value->get<double>());
    return value->is_string() ? value->get<std::string>() : value->dump();
}

} // namespace framework
