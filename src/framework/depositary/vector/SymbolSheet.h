#pragma once

#include "framework/depositary/vector/VectorElement.h"

#include <memory>
#include <string_view>

namespace pugi {
class xml_document;
}

namespace framework {

/// A library of vector symbols: an XML file that holds data and nothing else. Each child of the root `symbols` defines
/// the symbol named by its attribute `symbol`. The elements are:
///
///     clip     children, or one `frame` of children for each frame; className, and `params` and `properties`
///              children whose attributes go into its layout record
///     button   two children: the up state and the down state
///     use      an instance of the `symbol` of that name
///     path     d (see Outline)
///     rect     left top width height radius
///     circle   radius
///     text     width height font size color align; the text; `filter` children with a class and numbers
///     bitmap   the bytes of a CompressedTexture as hexadecimal text
///
/// Each may have name, x, y, scaleX, scaleY, rotation and alpha, and the three shapes fill, stroke (see Paint) and
/// strokeWidth. A child named "hint" marks the area of its parent's picture.
class SymbolSheet {
public:
    static constexpr std::string_view EXTENSION = ".symbols";

    /// Throws std::invalid_argument unless every symbol is well made.
    explicit SymbolSheet(std::string_view xml);
    ~SymbolSheet();

    /// A new instance, or null when there is no such symbol.
    VectorElementPtr create(std::string_view symbol) const;

private:
    std::unique_ptr<pugi::xml_document> _document;
};

} // namespace framework
