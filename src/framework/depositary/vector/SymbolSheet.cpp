/*
 * Keeps a parsed XML sheet of symbols and builds a new tree of vector elements from it for each
 * request. `create` starts an `InstanceBuilder`, which finds the definition and descends through
 * it: `build` sets name and placement, while `buildContent` picks the function for the tag. A
 * `use` tag leads back to `instantiate`, so symbols can be nested in each other. Faults in the
 * sheet surface as exceptions, and the constructor provokes them early by building the symbols
 * once.
 */
#include "framework/depositary/vector/SymbolSheet.h"

#include "engine/core/Xml.h"
#include "framework/Text.h"
#include "framework/depositary/CompressedTexture.h"

#include <stdexcept>

namespace framework {
namespace {

using engine::numberOf;

constexpr const char* DEFAULT_SYMBOL_FONT = "MorrisModernC Regular";

VectorClip::Values attributesOf(pugi::xml_node node) {
    VectorClip::Values values;
    for (const pugi::xml_attribute attribute : node.attributes())
        values[attribute.name()] = attribute.value();
    return values;
}

VectorElementPtr buildShape(pugi::xml_node node, Outline outline) {
    auto shape = std::make_shared<VectorShape>();
    shape->outline = std::move(outline);
    // Without the attribute the shape keeps its default fill, and likewise its stroke below. A
    // malformed paint throws.
    if (const auto fill = node.attribute("fill")) shape->fill = Paint::parse(fill.value());
    if (const auto stroke = node.attribute("stroke")) shape->stroke = Paint::parse(stroke.value());
    shape->strokeWidth = numberOf(node, "strokeWidth", 1);
    return shape;
}

VectorElementPtr buildText(pugi::xml_node node) {
    auto text = std::make_shared<VectorText>();
    text->width = numberOf(node, "width");
    text->height = numberOf(node, "height");
    text->text = node.child_value();
    text->font = node.attribute("font").as_string(DEFAULT_SYMBOL_FONT);
    // The height is the default size, so it has to be read first.
    text->size = numberOf(node, "size", text->height);
    text->color = parseHexColour(node.attribute("color").as_string("#000000"));
    text->align = node.attribute("align").as_string("center");
    for (const pugi::xml_node filter : node.children("filter")) {
        text->filters.push_back({filter.attribute("class").value(), {}});
        for (const pugi::xml_attribute property : filter.attributes()) {
            const auto value = engine::parseNumber(property.value());
            // Only attributes that read as numbers are kept, which leaves out an ordinary class
            // name.
            if (value) text->filters.back().properties[property.name()] = *value;
        }
    }
    return text;
}

VectorElementPtr buildBitmap(pugi::xml_node node) {
    platform::Bytes bytes;
    for (std::string_view digits : words(node.child_value())) {
        // Takes two digits for each byte, so "0aFF" gives 10 and 255. Blanks may stand between
        // bytes but not inside one. The added '#' is what `parseHexColour` requires.
        for (; digits.size() >= 2; digits.remove_prefix(2)) {
            bytes.push_back(static_cast<std::uint8_t>(parseHexColour(std::string{'#', digits[0], digits[1]})));
        }
    }
    return std::make_shared<VectorBitmap>(CompressedTexture::unpack(bytes));
}

/// Builds one instance of a symbol, and numbers the elements in it that have no name.
class InstanceBuilder {
public:
    // Depth and count belong to one builder, so generated names begin again at "instance1" for
    // each `create`.
    explicit InstanceBuilder(pugi::xml_node symbols) : _symbols(symbols) {}

    VectorElementPtr instantiate(const std::string& symbol) {
        // The first definition with that name is taken. Null means that there is none; `create`
        // passes this on, while a `use` tag turns it into an exception.
        const pugi::xml_node definition = _symbols.find_child_by_attribute("symbol", symbol.c_str());
        if (!definition) return nullptr;
        VectorElementPtr element = build(definition);
        element->linkage = symbol;
        return element;
    }

private:
    // Levels of nested elements, with clips, buttons and used symbols all counted. A symbol that
    // contains itself would otherwise recurse without end.
    static constexpr int DEEPEST = 32;

    VectorElementPtr build(pugi::xml_node node) {
        if (++_depth > DEEPEST) throw std::invalid_argument("a symbol contains itself");
        // The number is drawn before the content is built, so a parent has a lower one than its
        // children. Named elements use one up too: an unnamed clip with a named and then an
        // unnamed child yields "instance1" and "instance3".
        const std::string generatedName = "instance" + std::to_string(++_count);
        VectorElementPtr element = buildContent(node);
        // For a `use` tag the element comes back with the values of its definition. The lines from
        // here on replace them all, with defaults where the tag has no attribute, so the
        // definition's own placement has no effect on a used symbol.
        element->name = node.attribute("name").as_string(generatedName.c_str());
        element->x = numberOf(node, "x");
        element->y = numberOf(node, "y");
        element->scaleX = numberOf(node, "scaleX", 1);
        element->scaleY = numberOf(node, "scaleY", 1);
        element->rotation = numberOf(node, "rotation");
        element->alpha = numberOf(node, "alpha", 1);
        --_depth;
        return element;
    }

    VectorElementPtr buildContent(pugi::xml_node node) {
        const std::string kind = node.name();
        // A negative radius becomes 0, since the arcs take its square root.
        const double radius = std::max(numberOf(node, "radius"), 0.0);
        if (kind == "clip") return buildClip(node);
        if (kind == "button") return buildButton(node);
        if (kind == "text") return buildText(node);
        if (kind == "bitmap") return buildBitmap(node);
        if (kind == "path") return buildShape(node, Outline::parse(node.attribute("d").value()));
        if (kind == "circle") return buildShape(node, Outline::circle({}, radius));
        if (kind == "rect") {
            const engine::Rect rect{numberOf(node, "left"), numberOf(node, "top"), numberOf(node, "width"),
                                    numberOf(node, "height")};
            return buildShape(node, Outline::rectangle(rect, radius));
        }
        if (kind != "use") throw std::invalid_argument("unknown element <" + kind + ">");

        const std::string symbol = node.attribute("symbol").value();
        VectorElementPtr instance = instantiate(symbol);
        if (!instance) throw std::invalid_argument("unknown symbol " + symbol);
        return instance;
    }

    VectorElementPtr buildButton(pugi::xml_node node) {
        // Built in a statement of its own because the order of function arguments is not fixed,
        // and the generated names depend on the order of building. A button with one child builds
        // it twice, as two separate elements. One with no child fails on the empty tag name.
        VectorElementPtr up = build(node.first_child());
        return std::make_shared<VectorButton>(std::move(up), build(node.last_child()));
    }

    VectorElementPtr buildClip(pugi::xml_node node) {
        auto clip = std::make_shared<VectorClip>();
        clip->className = node.attribute("className").value();
        clip->properties = attributesOf(node.child("properties"));
        // Assigned only if the tag exists, so a clip without it keeps its initial `params`.
        if (const pugi::xml_node params = node.child("params")) clip->params = attributesOf(params);

        clip->frames.clear();
        for (const pugi::xml_node frame : node.children("frame"))
            clip->frames.push_back(buildChildren(frame));
        // A clip without frame tags gets one frame made of its direct children, so there is at
        // least one frame. If there are frame tags, elements beside them are not built.
        if (clip->frames.empty()) clip->frames.push_back(buildChildren(node));
        return clip;
    }

    VectorClip::Children buildChildren(pugi::xml_node node) {
        VectorClip::Children children;
        for (const pugi::xml_node child : node.children()) {
            const std::string_view kind = child.name();
            // These two hold data, and `buildContent` would reject them as unknown elements.
            if (kind != "params" && kind != "properties") children.push_back(build(child));
        }
        return children;
    }

    pugi::xml_node _symbols;
    int _depth = 0;
    int _count = 0;
};

} // namespace

SymbolSheet::SymbolSheet(std::string_view xml) : _document(std::make_unique<pugi::xml_document>()) {
    if (!_document->load_buffer(xml.data(), xml.size()) || !_document->child("symbols")) {
        throw std::invalid_argument("not a symbol sheet");
    }
    // Building each symbol once finds a damaged sheet now, so that no later lookup can fail.
    for (const pugi::xml_node definition : _document->child("symbols").children()) {
        // The built tree is dropped at once; only an exception matters here, and it leaves the
        // constructor.
        create(definition.attribute("symbol").value());
    }
}

SymbolSheet::~SymbolSheet() = default;

VectorElementPtr SymbolSheet::create(std::string_view symbol) const {
    // Each call builds a separate tree, so changes to one instance do not show in another.
    return InstanceBuilder(_document->child("symbols")).instantiate(std::string(symbol));
}

} // namespace framework
