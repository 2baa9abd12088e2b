#pragma once

#include "engine/render/Texture.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_node;
}

namespace engine {

/// One texture cut into named sub-textures.
class TextureAtlas {
public:
    /// `description` is the element that holds the SubTexture elements, whose figures are pixels of `texture`.
    TextureAtlas(TexturePtr texture, const pugi::xml_node& description);

    const TexturePtr& texture() const { return _texture; }

    /// Null when there is none of that name.
    TexturePtr getTexture(std::string_view name) const;

    /// Those that begin with `prefix`, ordered by name without regard to case.
    std::vector<std::string> getNames(std::string_view prefix = {}) const;
    std::vector<TexturePtr> getTextures(std::string_view prefix = {}) const;

private:
    using Table = std::map<std::string, TexturePtr, std::less<>>;

    std::vector<const Table::value_type*> find(std::string_view prefix) const;

    TexturePtr _texture;
    Table _subTextures;
};

} // namespace engine
