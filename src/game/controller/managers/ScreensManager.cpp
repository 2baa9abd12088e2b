/*
 * Turns a named layout into a finished screen by sorting its elements into the layers of one
 * ViewElementVO and indexing them there by name. It also hands out single images, clips and raw
 * frame lists, whose names first go through the same prefix step. Both paths draw on
 * ScreensRepository and keep no state here.
 */
#include "game/controller/managers/ScreensManager.h"

#include "engine/display/Button.h"
#include "engine/text/TextField.h"
#include "game/model/ScreensRepository.h"
#include "game/utils/LayoutNames.h"

#include <string>

namespace game {
namespace {

// "Tower" becomes "AssetTower", while a name that already contains "Asset" passes unchanged.
std::string assetPrefix(std::string_view name) {
    return (LayoutNames::contains(name, "Asset") ? "" : "Asset") + std::string(name);
}

// The element's class is tested before its name, so a button named like a background still goes to
// contUI.
Sprite& layerFor(const DisplayObject& element, const ViewElementVO& layout) {
    if (dynamic_cast<const TextField*>(&element) || dynamic_cast<const Button*>(&element)) return *layout.contUI;
    const bool isBackground =
        LayoutNames::contains(element.name, "backGround") || LayoutNames::contains(element.name, "smallBg");
    return isBackground ? *layout.contBG : *layout.contElems;
}

} // namespace

std::unique_ptr<ViewElementVO>
ScreensManager::getCompletedScreenElements(std::string_view layoutName,
                                           const std::vector<ViewClass>& specialClasses) const {
    const auto elements = ScreensRepository::getInstance().getRasteredObject(layoutName, specialClasses);
    if (elements.empty()) return nullptr;

    auto layout = std::make_unique<ViewElementVO>();
    for (const auto& element : elements) {
        layerFor(*element, *layout).addChild(element);
        // The name is the key, so names should be unique within a layout: a later namesake takes
        // over the entry.
        layout->dicChilds[element->name] = element;
    }
    return layout;
}

std::shared_ptr<Image> ScreensManager::getGameElementImageByName(std::string_view name) const {
    // The 1 demands at least one picture, which front() relies on.
    return std::make_shared<Image>(ScreensRepository::getFrames(assetPrefix(name), 1).front());
}

std::shared_ptr<MovieClip> ScreensManager::getGameElementMCByName(std::string_view name) const {
    return std::make_shared<MovieClip>(ScreensRepository::getFrames(assetPrefix(name), 1));
}

std::vector<engine::TexturePtr> ScreensManager::getGameElementFrames(std::string_view name) const {
    return ScreensRepository::getFrames(assetPrefix(name), 0);
}

} // namespace game
