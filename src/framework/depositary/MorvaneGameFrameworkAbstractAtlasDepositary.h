#pragma once

#include "engine/render/TextureAtlas.h"
#include "framework/AsyncLoaders.h"
#include "framework/depositary/Depositary.h"
#include "framework/depositary/virtual/VirtualDisplayObject.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace framework {

class SymbolSheet;

/// The bytes of a CompressedTexture that is part of the program.
struct EmbeddedCompressedTexture {
    platform::ByteView bytes;
};

/// Premultiplied pixels that are part of the program.
struct EmbeddedPixels {
    platform::Size size;
    platform::ByteView pixels;
};

/// What an atlas depositary may hold besides atlases.
struct AtlasExtras {
    /// The text of a symbol sheet, or else the paths where one may be found, tried in order.
    std::string_view structure;
    std::vector<std::string> structurePaths;
    /// JSON text; see VirtualDisplayObject.
    std::string_view layoutTable;
};

struct LoadFailedEvent : engine::Event {
    std::string path;
};

/// Owns texture atlases, and perhaps a symbol sheet and a layout table. It starts loading as it is made, one atlas at a
/// time, and ends with either engine::COMPLETE or LOAD_FAILED. When the device refuses a texture it starts over, once,
/// with the half-scale pictures; textures have the same size in points either way.
class MorvaneGameFrameworkAbstractAtlasDepositary : public Depositary {
public:
    static constexpr engine::EventType<LoadFailedEvent> LOAD_FAILED{"load_failed"};

    /// The path of an ".atf", ".png" or ".symbols" file, where "@" stands for the scale's folder; or embedded data.
    using Picture = std::variant<std::string, platform::Picture, EmbeddedCompressedTexture, EmbeddedPixels>;
    /// Goes with the picture at the same place: a path when that is a path, otherwise the XML text itself.
    using Description = std::string;
    using Extras = AtlasExtras;

    const std::vector<engine::TextureAtlas>& getAtlases() const { return _atlases; }
    bool isRebuild() const { return _isRebuild; }

    engine::TexturePtr getTexture(std::string_view name) const;
    /// The textures that begin with `prefix`, in order of name, from the first atlas that has any.
    std::vector<engine::TexturePtr> getTextures(std::string_view prefix) const;

    std::optional<VirtualDisplayObject> getVirtualDisplayObjectByName(std::string_view name) const;
    /// Replaces the layout table with one made from these symbols, and gives its JSON text.
    std::string generateVirtualStructure(const std::vector<std::string>& names);

    // Of a symbol's name only the part after the last dot counts.

    /// A new instance, or null.
    std::shared_ptr<VectorElement> getDisplayObjectByName(std::string_view name) const;
    std::optional<platform::Picture> getBitmapDataByName(std::string_view name) const;
    /// A button's up and down states, a clip's frames, or the one picture of any other symbol.
    std::vector<platform::Picture> getBitmapDatas(std::string_view name) const;
    std::vector<engine::TexturePtr> getTexturesByDisplayObject(std::string_view name) const;
    /// Rasterises the symbol the first time, and keeps the texture.
    engine::TexturePtr getTextureByInstanceName(const std::string& name);

    static platform::Picture getBitmapDataByDisplayObject(VectorElement& element);
    static engine::TexturePtr getTextureByDisplayObject(VectorElement& element);

    /// A copy of an atlas description with every region and frame multiplied by `scale`.
    static Xml scaleXML(Xml description, double scale);

protected:
    MorvaneGameFrameworkAbstractAtlasDepositary(std::string_view name, std::vector<Description> descriptions,
                                                std::vector<Picture> pictures, Extras extras = {});

private:
    using PictureReader = std::function<engine::TexturePtr(platform::ByteView)>;

    void start();
    void addEmbeddedAtlas(std::size_t pair);
    void loadPairsFrom(std::size_t pair);
    void loadPicture(std::size_t pair, const Xml& description);
    void loadImage(std::size_t pair, const Xml& description, const std::string& path);
    AsyncLoaders::BytesCallback unscaledAtlasBuilder(std::size_t pair, const Xml& description, const std::string& path,
                                                     const PictureReader& read);
    void addAtlas(engine::TexturePtr texture, const Xml& description);
    void loadStructure(std::size_t address);
    bool adoptStructure(std::string_view text);
    void finish();
    void fail(const std::string& path);

    std::vector<Description> _descriptions;
    std::vector<Picture> _pictures;
    std::string_view _structureText;
    std::vector<std::string> _structurePaths;
    bool _isRebuild = false;

    std::vector<engine::TextureAtlas> _atlases;
    std::shared_ptr<const SymbolSheet> _structure;
    VirtualDisplayObject::Record _layoutTable;
    std::map<std::string, engine::TexturePtr> _instanceTextures;
};

} // namespace framework
