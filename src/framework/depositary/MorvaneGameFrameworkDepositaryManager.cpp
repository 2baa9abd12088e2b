/*
 * Runs the loading of depositaries and answers lookups across those already made. Calls to
 * `enqueue` fill a queue of factories, and `load` empties it one at a time, returning whenever a
 * depositary is still incomplete and being called again by that depositary's completion event.
 * Finished and unfinished ones alike sit in `_depositaries`, which `named` and `search` walk for
 * the public getters. A mark in the local store records across launches whether loading got to its
 * end. The rasterising methods turn a vector element into a picture by way of a `Canvas`, and a
 * picture into a texture.
 */
#include "framework/depositary/MorvaneGameFrameworkDepositaryManager.h"

#include "framework/MorvaneGameFrameworkAddons.h"
#include "framework/depositary/Definitions.h"
#include "framework/depositary/vector/Canvas.h"
#include "framework/depositary/vector/VectorElement.h"
#include "framework/extensions/MorvaneTraceModule.h"

#include <nlohmann/json.hpp>

namespace framework {
namespace {

using Manager = MorvaneGameFrameworkDepositaryManager;
using Atlases = MorvaneGameFrameworkAbstractAtlasDepositary;

constexpr const char* CRASH_KEY = "_crash";

/// The last two are final.
enum class CrashMark { Absent = -1, Loading = 0, Crashed = 1, Loaded = 2 };

// A missing mark and one that is not an integer both count as `Absent`, so the constructor then
// starts over with `Loading`.
CrashMark crashMark() {
    const nlohmann::json* mark = addons().getLocalStore(CRASH_KEY);
    return mark && mark->is_number_integer() ? mark->get<CrashMark>() : CrashMark::Absent;
}

template <class Result>
bool isFound(const Result& result) {
    // Smart pointers and optionals convert to bool, if only explicitly, and are tested that way.
    // Vectors do not, so an empty one stands for a miss.
    if constexpr (std::is_constructible_v<bool, Result>)
        return static_cast<bool>(result);
    else
        return !result.empty();
}

void warnOfMiss(const std::string& lookUp, std::string_view name, std::string_view outcome) {
    logSystem("Warning: MorvaneGameFrameworkDepositaryManager." + lookUp + "('", name, "') " + std::string(outcome));
}

} // namespace

// The mark moves on once per launch. The first launch turns `Absent` into `Loading`; if the next
// one still finds `Loading`, `finishLoading` was not reached in between, and the mark becomes
// `Crashed`. `Crashed` and `Loaded` are left alone here, so the answer of `isCrashed` carries over
// to later launches.
Manager::MorvaneGameFrameworkDepositaryManager() {
    if (crashMark() == CrashMark::Loading)
        addons().setLocalStore(CRASH_KEY, CrashMark::Crashed);
    else if (crashMark() == CrashMark::Absent)
        addons().setLocalStore(CRASH_KEY, CrashMark::Loading);
}

bool Manager::isCrashed() const {
    return crashMark() == CrashMark::Crashed;
}

// Only `Loading` may become `Loaded`. Without the condition a launch after a crash would erase
// `Crashed` as soon as its own queue ran out.
void Manager::finishLoading() {
    if (crashMark() == CrashMark::Loading) addons().setLocalStore(CRASH_KEY, CrashMark::Loaded);
}

// The queue

void Manager::enqueue(std::string_view className, Factory factory) {
    logSystem("ADD ", className);
    _queue.push_back(std::move(factory));
    _amount = _queue.size();
    // Only the first add of a batch schedules `load`. Later ones just join the queue, since two
    // runs of `load` at once would make depositaries side by side.
    if (!std::exchange(_isBusy, true)) addons().delay([this] { load(); });
}

void Manager::load() {
    for (;;) {
        ProgressEvent event;
        // With three adds before the start, the events carry 0, 1/3, 2/3 and 1. The divisor is not
        // zero, because `load` is scheduled only after a push has set `_amount`. An add in the
        // middle of loading resets `_amount` to what waits then, so progress can fall back.
        event.progress = static_cast<double>(_amount - _queue.size()) / static_cast<double>(_amount);
        dispatchEvent(DEPOSITARY_PROGRESS, event);
        // Tested after the event, so that a depositary added by a progress listener is still made
        // in this run.
        if (_queue.empty()) break;

        // The factory leaves the queue before it runs, so anything that it enqueues itself is
        // counted without it.
        const Factory make = std::move(_queue.front());
        _queue.pop_front();
        const std::shared_ptr<Depositary> depositary = make();
        logSystem("Pregress Depositary:", depositary ? depositary->name() : "", _queue.size());
        if (!depositary) continue;

        _depositaries.push_back(depositary);
        // Loading pauses here. The completion event calls `load` afresh, which reports progress
        // and takes the next factory. The depositary is already in `_depositaries`, so lookups can
        // reach it while it is still loading.
        if (!depositary->completed()) return depositary->addEventListener(engine::COMPLETE, this, &Manager::load);
    }
    // Cleared before the ready event, so that an add made by a listener of that event schedules a
    // new run.
    _isBusy = false;
    finishLoading();
    dispatchEvent(DEPOSITARY_READY);
}

// The rasteriser

platform::Picture Manager::getBitmapDataByDisplayObject(VectorElement& element) const {
    VectorElement* hint = element.getChildByName("hint");
    if (hint) hint->visible = false;
    // The hint is measured under its own transform, which gives its area in the element's space.
    // Without a hint the whole element is measured. Strokes do not widen the area, so whatever
    // they paint beyond it is cut off.
    const engine::Rect area =
        hint ? hint->boundsUnder(hint->transform(), Strokes::Excluded) : element.boundsUnder({}, Strokes::Excluded);

    Canvas canvas({engine::toInt(area.width), engine::toInt(area.height)});
    // Shifts the corner of the area to the canvas origin: an area that begins at (-5, -10) is
    // drawn with an offset of (5, 10).
    element.draw(canvas, {.tx = -area.x, .ty = -area.y}, 1);
    // A hint fixes the size of the picture, transparent margins included; without one the margins
    // are trimmed away.
    return hint ? std::move(canvas).takePicture() : canvas.trimmedPicture();
}

std::optional<platform::Picture>
Manager::getBitmapDataByVirtualDisplayObject(const VirtualDisplayObject& record) const {
    const VectorElementPtr symbol = getDisplayObjectByName(record.className());
    return symbol ? std::optional(getBitmapDataByDisplayObject(*symbol)) : std::nullopt;
}

engine::TexturePtr Manager::getTextureByDisplayObject(VectorElement& element) const {
    return getTextureByBitmapData(getBitmapDataByDisplayObject(element));
}

engine::TexturePtr Manager::getTextureByVirtualDisplayObject(const VirtualDisplayObject& record) const {
    const auto picture = getBitmapDataByVirtualDisplayObject(record);
    return picture ? getTextureByBitmapData(*picture) : nullptr;
}

engine::TexturePtr Manager::getTextureByBitmapData(platform::Picture picture) {
    return engine::Texture::fromPicture(std::move(picture));
}

// Lookups

/// Of two with one name, the later.
template <class Kind>
const Kind* Manager::named(std::string_view name) const {
    // Walks from the newest to the oldest and passes over depositaries of another kind, even if
    // they bear the name. The result is a borrowed pointer that `_depositaries` keeps alive.
    for (auto depositary = _depositaries.rbegin(); depositary != _depositaries.rend(); ++depositary) {
        const auto* candidate = dynamic_cast<const Kind*>(depositary->get());
        if (candidate && candidate->name() == name) return candidate;
    }
    return nullptr;
}

// The type of the member pointer decides which kind of depositary is asked. An unknown `first` is
// logged but does not end the search.
template <class Kind, class Result>
Result Manager::search(std::string_view first, Result (Kind::*lookUp)(std::string_view) const,
                       std::string_view name) const {
    Result result{};
    if (!first.empty()) {
        if (const Kind* depositary = named<Kind>(first))
            result = (depositary->*lookUp)(name);
        else
            logSystem("Error: no depositary", first);
    }
    // Goes on in the order of adding until something is found, so here the earliest match wins,
    // whereas `named` prefers the latest.
    for (const auto& depositary : _depositaries) {
        if (isFound(result)) break;
        if (const auto* candidate = dynamic_cast<const Kind*>(depositary.get())) result = (candidate->*lookUp)(name);
    }
    return result;
}

VectorElementPtr Manager::getDisplayObjectByName(std::string_view name) const {
    VectorElementPtr symbol = search({}, &Atlases::getDisplayObjectByName, name);
    // Atlases come before the built-in definitions, so a loaded symbol hides a definition of the
    // same name.
    if (!symbol) symbol = Definitions::getInstance().create(name);
    if (!symbol) engine::trace("Error: no symbol", name);
    return symbol;
}

std::optional<VirtualDisplayObject> Manager::getVirtualDisplayObjectByName(std::string_view name) const {
    return search({}, &Atlases::getVirtualDisplayObjectByName, name);
}

engine::TexturePtr Manager::getTexture(std::string_view depositary, std::string_view name) const {
    engine::TexturePtr texture = search(depositary, &Atlases::getTexture, name);
    if (!texture) warnOfMiss("getTexture", name, "Texture is not exist");
    return texture;
}

std::vector<engine::TexturePtr> Manager::getTextures(std::string_view depositary, std::string_view prefix) const {
    std::vector<engine::TexturePtr> textures = search(depositary, &Atlases::getTextures, prefix);
    if (!textures.empty()) return textures;

    warnOfMiss("getTextures", prefix, "Textures is not exist, traing restore from embed objects....");
    // Reached only after all atlases failed to give ready textures for the prefix. The preferred
    // depositary plays no part in this second pass.
    textures = search({}, &Atlases::getTexturesByDisplayObject, prefix);
    if (!textures.empty()) logSystem("Ok!");
    return textures;
}

std::vector<platform::Picture> Manager::getBitmapDatas(std::string_view depositary, std::string_view name) const {
    std::vector<platform::Picture> pictures = search(depositary, &Atlases::getBitmapDatas, name);
    if (pictures.empty()) warnOfMiss("getBitmapDatas", name, "Textures is not exist");
    return pictures;
}

std::shared_ptr<engine::Sound> Manager::getMedia(std::string_view depositary, std::string_view name) const {
    auto sound = search(depositary, &MorvaneGameFrameworkAbstractMediaDepositary::getMedia, name);
    if (!sound) warnOfMiss("getMedia", name, "Media is not exist");
    return sound;
}

std::vector<engine::TextureAtlas> Manager::getAtlasses(std::string_view depositary) const {
    // Asks the named depositary alone. An unknown name gives an empty list, with no search through
    // the others.
    const auto* atlases = named<Atlases>(depositary);
    return atlases ? atlases->getAtlases() : std::vector<engine::TextureAtlas>();
}

std::shared_ptr<engine::ParticleSystem> Manager::getParticle(std::string_view depositary,
                                                             const std::optional<ParticleOverrides>& overrides,
                                                             bool selfDisposal) const {
    // No other depositary stands in for a missing one, so the caller must be ready for null.
    const auto* particles = named<MorvaneGameFrameworkAbstractParticleDepositary>(depositary);
    if (!particles) logSystem("Error: no particle depositary", depositary);
    return particles ? particles->getParticle(overrides, selfDisposal) : nullptr;
}

} // namespace framework
