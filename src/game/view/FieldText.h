#pragma once

#include "engine/text/TextField.h"
#include "game/Engine.h"
#include "game/model/data/Constants.h"

#include <cstdint>
#include <memory>

namespace game {

/// How a text over the field is set. All of them are bold, shrink to their box and cast a shadow.
struct FieldTextStyle {
    double width;
    double height;
    double fontSize;
    std::uint32_t color;
    double shadowDistance;
};

inline std::shared_ptr<TextField> makeFieldText(const FieldTextStyle& style, std::string text) {
    auto field = std::make_shared<TextField>(style.width, style.height, std::move(text), Constants::GAME_FONT,
                                             style.fontSize, style.color, true);
    field->setAutoScale(true);
    field->touchable = false;
    field->shadow = engine::DropShadow{.distance = style.shadowDistance};
    return field;
}

} // namespace game
