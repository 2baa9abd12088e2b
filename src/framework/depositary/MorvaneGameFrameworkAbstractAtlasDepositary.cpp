/*
 * Loads atlases and an optional symbol sheet, then hands out textures, layouts and symbols from
 * them. Loading is a chain of callbacks: `start` adds the embedded atlases, `loadPairsFrom`
 * fetches the others one after another, and `loadStructure` follows when no pair is left. The
 * chain ends in `finish` or `fail`, and a picture that cannot be used may send it back to `start`
 * once. Symbol lookups go to the depositary's own sheet and, in most methods, then to the shared
 * Definitions, where that sheet is registered as well.
 */
#include "framework/depositary/MorvaneGameFrameworkAbstractAtlasDepositary.h"

#include "framework/MorvaneGameFrameworkAddons.h"
#include "framework/Text.h"
#include "framework/depositary/CompressedTexture.h"
#include "framework/depositary/Definitions.h"
#include "framework/depositary/MorvaneGameFrameworkDepositaryManager.h"
#include "framework/depositary/vector/SymbolSheet.h"
#include "framework/extensions/MorvaneTraceModule.h"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

namespace framework {
namespace {

using AtlasDepositary = MorvaneGameFrameworkAbstractAtlasDepositary;
using engine::Texture;
using engine::TexturePtr;

// Without a dot rfind gives npos, and npos + 1 wraps to 0, so the whole name is kept; "ui.Button"
// gives "Button".
std::string_view linkageName(std::string_view name) {
    return name.substr(name.rfind('.') + 1);
}

void logMissingSymbol(std::string_view name, std::string_view where) {
    logSystem("Error: GameFormAsset '", name,
              "' class is not exist" + std::string(where) + ". Check Linkage Name In Library");
}

// Empty for a null symbol as well as for one that is not a bitmap, since dynamic_cast passes null
// through.
std::optional<platform::Picture> pictureOf(const VectorElementPtr& symbol) {
    const auto* bitmap = dynamic_cast<const VectorBitmap*>(symbol.get());
    return bitmap ? std::optional(bitmap->picture) : std::nullopt;
}

TexturePtr readCompressedTexture(platform::ByteView bytes) {
    return Texture::fromPicture(CompressedTexture::unpack(bytes));
}

// Here the atlas picture is the bitmap symbol "img" of a symbol sheet. The exception is meant for
// the `attempt` around the reader, which turns it into a failed load.
TexturePtr readSheetPicture(platform::ByteView bytes) {
    const auto picture = pictureOf(SymbolSheet(platform::asText(bytes)).create("img"));
    if (!picture) throw std::invalid_argument("no bitmap \"img\"");
    return Texture::fromPicture(*picture);
}

// Must not be given a path: the last std::get would throw std::bad_variant_access. `start` passes
// on only pairs whose picture is not a string.
TexturePtr embeddedTexture(const AtlasDepositary::Picture& picture) {
    if (const auto* compressed = std::get_if<EmbeddedCompressedTexture>(&picture)) {
        return readCompressedTexture(compressed->bytes);
    }
    if (const auto* raw = std::get_if<EmbeddedPixels>(&picture)) {
        return Texture::fromPicture({raw->size, platform::Bytes(raw->pixels.begin(), raw->pixels.end())});
    }
    return Texture::fromPicture(std::get<platform::Picture>(picture));
}

/// Lets a texture drop its pixels: after a lost context they are read from the file again.
engine::PictureReloader reloaderOf(const std::string& path) {
    // The closure owns a copy of the path and nothing of the depositary, so it can be called after
    // the depositary is gone. When the file cannot be read, `deliver` is not called.
    return [path](const std::function<void(platform::Picture)>& deliver) {
        addons().asyncLoadImage(path, [deliver](std::optional<platform::Picture> picture) {
            if (picture) deliver(std::move(*picture));
        });
    };
}

} // namespace

// `structure` and the embedded pictures' bytes are kept as views, so the data behind them must
// outlive the loading. `start` comes last because it reads the other members. Malformed layout
// JSON throws out of the constructor.
AtlasDepositary::MorvaneGameFrameworkAbstractAtlasDepositary(std::string_view name,
                                                             std::vector<Description> descriptions,
                                                             std::vector<Picture> pictures, Extras extras)
    : Depositary(name),
      _descriptions(std::move(descriptions)),
      _pictures(std::move(pictures)),
      _structureText(extras.structure),
      _structurePaths(std::move(extras.structurePaths)) {
    if (!extras.layoutTable.empty()) {
        _layoutTable = std::make_shared<nlohmann::json>(nlohmann::json::parse(extras.layoutTable));
    }
    // Pairs are matched by index, so the surplus is ignored: three descriptions and two pictures
    // leave two pairs. Only the pictures need cutting, as the loops count by them.
    if (_descriptions.size() != _pictures.size()) {
        logSystem("Warrning. Depositary", name, " don't have equival amount of XML & PNG");
        _pictures.resize(std::min(_descriptions.size(), _pictures.size()));
    }
    start();
}

// Loading

void AtlasDepositary::start() {
    logSystem("Start Depositary", name());
    addons().traceMemory();
    _atlases.clear();
    for (std::size_t pair = 0; pair < _pictures.size(); ++pair) {
        if (!std::holds_alternative<std::string>(_pictures[pair])) addEmbeddedAtlas(pair);
    }
    loadPairsFrom(0);
}

// The result of `attempt` is not used: an embedded atlas that fails is left out and loading goes
// on. The number in the message is the variant's index, such as 2 for compressed bytes.
void AtlasDepositary::addEmbeddedAtlas(std::size_t pair) {
    const std::string complaint = std::to_string(_pictures[pair].index()) + ' ' + name() + " Error create textture";
    attempt(complaint, [&] { addAtlas(embeddedTexture(_pictures[pair]), parseXml(_descriptions[pair])); });
    addons().traceMemory();
}

// Each successful load calls this again with the next index. With a path, an embedded picture and
// a path, it loads pair 0, skips from 1 to 2, loads that, and at 3 goes on to the structure.
void AtlasDepositary::loadPairsFrom(std::size_t pair) {
    while (pair < _pictures.size() && !std::holds_alternative<std::string>(_pictures[pair]))
        ++pair;
    if (pair == _pictures.size()) {
        logSystem("Complete");
        loadStructure(0);
        return;
    }
    addons().asynLoadXML(_descriptions[pair], guarded(this, [this, pair](const Xml& description) {
                             if (description)
                                 loadPicture(pair, description);
                             else
                                 fail(_descriptions[pair]);
                         }));
}

// The kind is decided by where the text occurs in the path, not by its ending, and ".atf" is
// tested first. Only ".png" pictures have their descriptions scaled; the other two kinds use
// theirs unchanged.
void AtlasDepositary::loadPicture(std::size_t pair, const Xml& description) {
    const std::string path = addons().getPathByScale(std::get<std::string>(_pictures[pair]), _isRebuild);
    if (contains(path, ".atf")) {
        logSystem("_atf", path);
        addons().asyncLoadAtf(path, unscaledAtlasBuilder(pair, description, path, readCompressedTexture));
    } else if (contains(path, ".png")) {
        loadImage(pair, description, path);
    } else if (contains(path, SymbolSheet::EXTENSION)) {
        addons().asyncLoadBytes(path, unscaledAtlasBuilder(pair, description, path, readSheetPicture));
    } else {
        fail(path);
    }
}

void AtlasDepositary::loadImage(std::size_t pair, const Xml& description, const std::string& path) {
    const double scale = addons().getScale(_isRebuild);
    // Everything is captured by value because the callback may run after the reference parameters
    // are gone. Texture and description take the same `scale`, or the regions would not match the
    // pixels.
    const auto build = [this, pair, description, path, scale](std::optional<platform::Picture> image) {
        if (!image) return fail(path);
        const bool built = attempt("Error", [&] {
            addAtlas(Texture::fromPicture(std::move(*image), scale, reloaderOf(path)), scaleXML(description, scale));
        });
        addons().traceMemory();
        if (built) return loadPairsFrom(pair + 1);
        // A file that did not load fails at once; only one that loaded but could not become an
        // atlas leads here. The flag is set before `start` because the path and the scale are
        // chosen by it, and it stops a second rebuild.
        if (_isRebuild) return fail(path);
        _isRebuild = true;
        start();
    };
    addons().asyncLoadImage(path, guarded(this, build));
}

// Makes the callback for both byte formats, which differ only in `read`. Unlike `loadImage` it
// never starts a rebuild, so an atlas that cannot be built ends the loading.
AsyncLoaders::BytesCallback AtlasDepositary::unscaledAtlasBuilder(std::size_t pair, const Xml& description,
                                                                  const std::string& path, const PictureReader& read) {
    return guarded(this, [this, pair, description, path, read](const std::optional<platform::Bytes>& bytes) {
        const bool built = bytes && attempt("Error", [&] { addAtlas(read(*bytes), description); });
        addons().traceMemory();
        if (built)
            loadPairsFrom(pair + 1);
        else
            fail(path);
    });
}

// Throws rather than returning a result, so that callers handle a bad description and a refused
// texture through the same `attempt`.
void AtlasDepositary::addAtlas(TexturePtr texture, const Xml& description) {
    if (!description) throw std::invalid_argument("the description is not XML");
    _atlases.emplace_back(std::move(texture), description->document_element());
}

// `address` is an index into the structure paths. Given text excludes the paths, and having
// neither counts as success. Otherwise each failure moves on to the next path, and only the last
// one is reported.
void AtlasDepositary::loadStructure(std::size_t address) {
    if (!_structureText.empty()) {
        if (adoptStructure(_structureText)) return finish();
        // This may be inside the constructor, where nobody can be listening yet.
        return addons().delayNative(guarded(this, [this] { fail(name()); }));
    }
    if (_structurePaths.empty()) return finish();

    const auto adopt = [this, address](const std::optional<platform::Bytes>& bytes) {
        if (adoptStructure(bytes ? platform::asText(*bytes) : ""))
            finish();
        else if (address + 1 < _structurePaths.size())
            loadStructure(address + 1);
        else
            fail(_structurePaths[address]);
    };
    addons().asyncLoadBytes(_structurePaths[address], guarded(this, adopt));
}

// The sheet is parsed before it is assigned, so a parse that throws leaves `_structure` and
// Definitions untouched. Once added, its symbols can be created by the whole program, and
// Definitions shares ownership of the sheet.
bool AtlasDepositary::adoptStructure(std::string_view text) {
    return attempt("Error Loading Depositary " + name(), [&] {
        _structure = std::make_shared<SymbolSheet>(text);
        Definitions::getInstance().add(_structure);
    });
}

// Completion is posted later even when everything was embedded and the chain ran straight through,
// so the creator has time to add a listener.
void AtlasDepositary::finish() {
    addons().delayNative(guarded(this, [this] { complete(); }));
}

// Stops the chain simply because no caller continues after it. `completed` stays false, while
// atlases added so far remain available.
void AtlasDepositary::fail(const std::string& path) {
    LoadFailedEvent event;
    event.path = path;
    dispatchEvent(LOAD_FAILED, event);
}

// The description is shared, so a deep copy is changed instead; a scale of 1 needs none and
// returns the same document.
Xml AtlasDepositary::scaleXML(Xml description, double scale) {
    if (scale == 1) return description;
    auto scaled = std::make_shared<pugi::xml_document>();
    scaled->reset(*description);
    for (pugi::xml_node region : scaled->document_element().children("SubTexture")) {
        for (const char* key : {"x", "y", "height", "width", "frameX", "frameY", "frameWidth", "frameHeight"}) {
            pugi::xml_attribute attribute = region.attribute(key);
            // A missing attribute counts as 0 and is written out as such, while text that is no
            // number becomes NaN. At scale 0.5 an "x" of 10 becomes 5.
            const double value = attribute ? engine::parseNumber(attribute.value()).value_or(engine::NOT_A_NUMBER) : 0;
            if (!attribute) attribute = region.append_attribute(key);
            attribute = engine::numberToText(value * scale).c_str();
        }
    }
    return scaled;
}

// Textures

TexturePtr AtlasDepositary::getTexture(std::string_view name) const {
    for (const engine::TextureAtlas& atlas : _atlases) {
        if (TexturePtr texture = atlas.getTexture(name)) return texture;
    }
    return nullptr;
}

std::vector<TexturePtr> AtlasDepositary::getTextures(std::string_view prefix) const {
    // Results from several atlases are not joined: with "run_1" in the first and "run_2" in the
    // second, the prefix "run_" gives just "run_1".
    for (const engine::TextureAtlas& atlas : _atlases) {
        std::vector<TexturePtr> textures = atlas.getTextures(prefix);
        if (!textures.empty()) return textures;
    }
    return {};
}

// Layouts

std::optional<VirtualDisplayObject> AtlasDepositary::getVirtualDisplayObjectByName(std::string_view name) const {
    // A layout table, once present, is the only source: a name it lacks gives nothing, even if a
    // symbol has that name.
    if (!_layoutTable) {
        const VectorElementPtr symbol = getDisplayObjectByName(name);
        return symbol ? std::optional(VirtualDisplayObject(*symbol)) : std::nullopt;
    }
    const auto entry = _layoutTable->find(name);
    if (entry == _layoutTable->end()) return std::nullopt;
    // The entry lies inside the table, so its pointer travels together with the shared table that
    // owns it.
    return VirtualDisplayObject::cloneByObject({_layoutTable, &*entry});
}

// Unknown names are logged and left out. Since the old table is replaced, layouts that are not in
// `names` can no longer be found afterwards.
std::string AtlasDepositary::generateVirtualStructure(const std::vector<std::string>& names) {
    _layoutTable = std::make_shared<nlohmann::json>(nlohmann::json::object());
    for (const std::string& name : names) {
        if (const auto symbol = getDisplayObjectByName(name))
            (*_layoutTable)[name] = *VirtualDisplayObject(*symbol).object();
    }
    return _layoutTable->dump();
}

// Symbols

VectorElementPtr AtlasDepositary::getDisplayObjectByName(std::string_view name) const {
    VectorElementPtr symbol = _structure ? _structure->create(linkageName(name)) : nullptr;
    // Logged before the fallback is tried, so this message alone does not mean that the result is
    // null.
    if (_structure && !symbol) logMissingSymbol(name, " in loaded depositary");
    if (!symbol) symbol = Definitions::getInstance().create(linkageName(name));
    if (!symbol) logMissingSymbol(name, " in embed depositary");
    return symbol;
}

// Does not fall back to Definitions when there is an own sheet, and does not rasterise: a symbol
// that exists but is not a bitmap gives nothing, without a message.
std::optional<platform::Picture> AtlasDepositary::getBitmapDataByName(std::string_view name) const {
    const VectorElementPtr symbol =
        _structure ? _structure->create(linkageName(name)) : Definitions::getInstance().create(linkageName(name));
    if (!symbol) logMissingSymbol(name, "");
    return pictureOf(symbol);
}

std::vector<platform::Picture> AtlasDepositary::getBitmapDatas(std::string_view name) const {
    const VectorElementPtr symbol = getDisplayObjectByName(name);
    if (!symbol) return {};
    if (const auto* button = dynamic_cast<const VectorButton*>(symbol.get())) {
        return {getBitmapDataByDisplayObject(*button->upState), getBitmapDataByDisplayObject(*button->downState)};
    }
    // The instance was made for this call, so moving its `currentFrame` disturbs nobody. The frame
    // is set before each rasterising to choose what is drawn; a clip without frames gives an empty
    // list.
    auto* clip = dynamic_cast<VectorClip*>(symbol.get());
    if (!clip) return {getBitmapDataByDisplayObject(*symbol)};

    std::vector<platform::Picture> frames;
    for (std::size_t frame = 0; frame < clip->frames.size(); ++frame) {
        clip->currentFrame = frame;
        frames.push_back(getBitmapDataByDisplayObject(*clip));
    }
    return frames;
}

std::vector<TexturePtr> AtlasDepositary::getTexturesByDisplayObject(std::string_view name) const {
    std::vector<TexturePtr> textures;
    for (const platform::Picture& picture : getBitmapDatas(name))
        textures.push_back(Texture::fromPicture(picture));
    return textures;
}

// The key is the full name, so "a.Icon" and "b.Icon" keep separate textures though both resolve to
// "Icon". A missing symbol is not stored, and the next call searches and logs again.
TexturePtr AtlasDepositary::getTextureByInstanceName(const std::string& name) {
    if (const auto kept = _instanceTextures.find(name); kept != _instanceTextures.end()) return kept->second;
    const VectorElementPtr symbol = getDisplayObjectByName(name);
    return symbol ? _instanceTextures[name] = getTextureByDisplayObject(*symbol) : nullptr;
}

platform::Picture AtlasDepositary::getBitmapDataByDisplayObject(VectorElement& element) {
    return MorvaneGameFrameworkDepositaryManager::instance().getBitmapDataByDisplayObject(element);
}

TexturePtr AtlasDepositary::getTextureByDisplayObject(VectorElement& element) {
    return Texture::fromPicture(getBitmapDataByDisplayObject(element));
}

} // namespace framework
