/*
 * Feeds an atlas depositary with descriptions and pictures made by the test itself. Regions are
 * told apart by width alone, so reading the widths back from the returned textures shows which
 * regions came out and in what order.
 */
#pragma once

#include "framework/FrameworkRun.h"
#include "framework/depositary/MorvaneGameFrameworkAbstractAtlasDepositary.h"

namespace framework {

struct TestAtlases : MorvaneGameFrameworkAbstractAtlasDepositary {
    TestAtlases(std::vector<Description> descriptions, std::vector<Picture> pictures, Extras extras = {},
                std::string_view name = "test")
        : MorvaneGameFrameworkAbstractAtlasDepositary(name, std::move(descriptions), std::move(pictures),
                                                      std::move(extras)) {}
};

/// An atlas description whose regions are 2 high and as wide as given, so that a test can tell them apart.
inline std::string regions(std::initializer_list<std::pair<const char*, int>> widths) {
    std::string xml = "<atlas>";
    for (const auto& [name, width] : widths) {
        // The name goes in unescaped between single quotes, so it must hold no quote, '&' or '<'.
        // The pair {"a", 5} gives a region named a, 5 wide and 2 high.
        xml += "<SubTexture name='" + std::string(name) + "' x='0' y='0' height='2' width='" + std::to_string(width) +
               "'/>";
    }
    return xml + "</atlas>";
}

inline std::vector<double> widthsOf(const std::vector<engine::TexturePtr>& textures) {
    std::vector<double> widths;
    widths.reserve(textures.size());
    for (const auto& texture : textures)
        widths.push_back(texture->width());
    return widths;
}

} // namespace framework
