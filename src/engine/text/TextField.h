#pragma once

#include "engine/display/DisplayObject.h"

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

struct TextLayout;

enum class HAlign { left, center, right };
enum class VAlign { top, center, bottom };

/// A soft copy of the letters behind them; at distance 0 it is a glow.
struct DropShadow {
    double distance = 4;
    /// Degrees, clockwise from the right.
    double angle = 45;
    std::uint32_t color = 0x000000;
    double alpha = 1;
    double blur = 4;
};

/// Text in a box of fixed size: centred both ways unless told otherwise, wrapped at spaces, and with auto-scale shrunk
/// until it fits. It is rasterised at the window's real scale. A font name that is not registered means "Arial".
class TextField : public DisplayObject {
public:
    TextField(double width, double height, std::string text = {}, std::string fontName = "Arial", double fontSize = 12,
              std::uint32_t rgb = 0x000000, bool bold = false);
    ~TextField() override;

    std::uint32_t color;
    HAlign hAlign = HAlign::center;
    VAlign vAlign = VAlign::center;
    std::optional<DropShadow> shadow;

    const std::string& text() const { return _text; }
    const std::string& fontName() const { return _fontName; }
    double fontSize() const { return _fontSize; }
    bool bold() const { return _bold; }
    bool autoScale() const { return _autoScale; }

    void setText(std::string text) { change(_text, std::move(text)); }
    void setFontName(std::string fontName) { change(_fontName, std::move(fontName)); }
    void setFontSize(double fontSize) { change(_fontSize, fontSize); }
    void setBold(bool bold) { change(_bold, bold); }
    void setAutoScale(bool autoScale) { change(_autoScale, autoScale); }

    /// These resize the box; the letters keep their shape.
    void setWidth(double value) override { change(_box.x, value); }
    void setHeight(double value) override { change(_box.y, value); }

    /// The part of the box that the lines take.
    Rect textBounds() const;

protected:
    Rect contentRect() const override { return {0, 0, _box.x, _box.y}; }
    void drawContent(DrawList& list, const DrawState& state) const override;

private:
    template <class T>
    void change(T& member, T value) {
        if (member == value) return;
        member = std::move(value);
        _isLaidOut = false;
    }

    void drawLetters(DrawList& list, const DrawState& state, std::uint32_t rgb, double blur) const;
    const TextLayout& layout() const;
    Point lineOrigin(std::size_t line) const;

    Point _box;
    std::string _text;
    std::string _fontName;
    double _fontSize;
    bool _bold;
    bool _autoScale = false;

    std::unique_ptr<TextLayout> _layout;
    mutable bool _isLaidOut = false;
};

} // namespace engine
