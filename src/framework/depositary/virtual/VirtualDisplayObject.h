#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace framework {

class VectorElement;

/// A drop shadow or a glow on a text field of a layout. A glow is a shadow at no distance.
struct FontFilter {
    enum class Kind { DropShadowFilter, GlowFilter };

    Kind kind = Kind::DropShadowFilter;
    double distance = 4;
    double angle = 45; ///< In degrees.
    std::uint32_t color = 0x000000;
    double alpha = 1;
    double blurX = 4;
    double blurY = 4;
    double strength = 1;
};

/// Reads and writes layout records: the JSON trees that say where the elements of a screen stand.
///
/// A layout table is a JSON object from layout name to top record. A record's keys:
///
///     every record   cl class, n instance name, t type, x y position, sx sy scale, r degrees,
///                    w h size, dxX dyY position plus the corner of the content
///     clips          nf frame count, ch children from back to front, pr parameters
///     text fields    txt text, fn font, fs size, fc colour, fa alignment, ff filters
///
/// A number that is absent reads as NaN and a text as empty. Readers share their record; none copies it.
class VirtualDisplayObject {
public:
    using Record = std::shared_ptr<nlohmann::json>;
    enum class Type : unsigned { Clip = 0, Button = 1, Text = 2 };

    VirtualDisplayObject() = default;
    /// Describes a vector element. Clips are left on their first frame.
    explicit VirtualDisplayObject(VectorElement& element);
    static VirtualDisplayObject cloneByObject(Record record);

    const Record& object() const { return _record; }
    void setObject(Record record);

    const std::vector<VirtualDisplayObject>& childrens() const { return _childrens; }
    /// The last direct child of that name, or null.
    const VirtualDisplayObject* getChildrenByName(std::string_view name) const;

    Type type() const;
    std::string className() const { return readText("cl"); }
    std::string name() const { return readText("n"); }
    double x() const { return readNumber("x"); }
    double y() const { return readNumber("y"); }
    double dxX() const { return readNumber("dxX"); }
    double dyY() const { return readNumber("dyY"); }
    double width() const { return readNumber("w"); }
    double height() const { return readNumber("h"); }
    double rotation() const { return readNumber("r"); }
    double scaleX() const { return readNumber("sx"); }
    double scaleY() const { return readNumber("sy"); }

    double totalFrames() const { return readNumber("nf"); }
    const nlohmann::json* params() const { return find("pr"); }

    std::string text() const { return readText("txt"); }
    std::string fontName() const { return readText("fn"); }
    double fontSize() const { return readNumber("fs"); }
    double fontColor() const { return readNumber("fc"); }
    std::string fontAlign() const { return readText("fa"); }
    std::vector<FontFilter> fontFilters() const;

private:
    const nlohmann::json* find(const char* key) const;
    double readNumber(const char* key) const;
    std::string readText(const char* key) const;

    Record _record;
    std::vector<VirtualDisplayObject> _childrens;
};

} // namespace framework
