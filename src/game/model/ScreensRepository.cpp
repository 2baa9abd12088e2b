/*
 * Builds the display objects of a screen from a named layout in the atlases, and keeps screen
 * records by id. getRasteredObject() walks the layout's records in order and chooses a text field,
 * button, special class or plain clip by the words in their names. It then sets name, position
 * and, except for texts, scale. Pictures are fetched through getFrames(), which throws when there
 * are too few.
 */
#include "game/model/ScreensRepository.h"

#include "engine/core/Numbers.h"
#include "engine/display/Button.h"
#include "engine/display/MovieClip.h"
#include "engine/text/TextField.h"
#include "framework/depositary/virtual/VirtualDisplayObject.h"
#include "game/GameAtlasDepositary.h"
#include "game/model/Assets.h"
#include "game/utils/LayoutNames.h"
#include "game/view/IViewElement.h"
#include "game/view/components/ButtonSwitcher.h"
#include "game/view/components/IComponent.h"

#include <stdexcept>
#include <string>

namespace game {
namespace {

using framework::VirtualDisplayObject;
using LayoutNames::contains;

// Anything but "left" and "right", an empty string included, is centred.
engine::HAlign toAlignment(std::string_view align) {
    if (align == "left") return engine::HAlign::left;
    return align == "right" ? engine::HAlign::right : engine::HAlign::center;
}

std::shared_ptr<engine::DisplayObject> makeTextField(const VirtualDisplayObject& record) {
    auto field = std::make_shared<engine::TextField>(record.width(), record.height(), record.text(), record.fontName(),
                                                     record.fontSize(),
                                                     static_cast<std::uint32_t>(engine::toInt(record.fontColor())));
    field->hAlign = toAlignment(record.fontAlign());
    field->setAutoScale(true);
    if (const auto filters = record.fontFilters(); !filters.empty()) {
        // The field takes one shadow, so further filters are ignored, and of the blur just blurX
        // is used.
        const framework::FontFilter& filter = filters.front();
        field->shadow = {filter.distance, filter.angle, filter.color, filter.alpha, filter.blurX};
    }
    return field;
}

std::shared_ptr<engine::DisplayObject> makeButton(const VirtualDisplayObject& record) {
    constexpr double PRESSED_SCALE = 0.95;
    // Both frames are indexed below, so two are demanded here; further ones are not used.
    const auto frames = ScreensRepository::getFrames(record.className(), 2);
    // A name with "ButtonSwitcher" also contains "Button", so makePicture() sends switchers here
    // too, and they must be picked out before a plain button is made.
    if (contains(record.name(), "ButtonSwitcher")) return std::make_shared<ButtonSwitcher>(frames[0], "", frames[1]);
    auto button = std::make_shared<engine::Button>(frames[0], "", frames[1]);
    button->scaleWhenDown = PRESSED_SCALE;
    return button;
}

std::shared_ptr<engine::DisplayObject> makeSpecial(const ViewClass& special) {
    auto object = special.make();
    // An object may be both a component and a view element, so both casts are tried. The id is the
    // class's name, not the full name from the layout.
    if (auto* component = dynamic_cast<IComponent*>(object.get())) component->id = special.name();
    if (auto* element = dynamic_cast<IViewElement*>(object.get())) element->id = special.name();
    return object;
}

std::shared_ptr<engine::DisplayObject> makePicture(const VirtualDisplayObject& record,
                                                   const std::vector<ViewClass>& specialClasses) {
    const std::string name = record.name();
    // Tested before the special classes, so a record with "Button" in its name becomes a button
    // even if a special class matches it as well.
    if (contains(name, "Button") || LayoutNames::part(name, 0) == "button") return makeButton(record);
    // The first match in the list wins.
    for (const ViewClass& special : specialClasses)
        if (special.name() == LayoutNames::part(name, 0)) return makeSpecial(special);
    // Whatever is left becomes a clip of the frames found under its class name, and a single frame
    // is enough.
    return std::make_shared<engine::MovieClip>(ScreensRepository::getFrames(record.className(), 1));
}

} // namespace

std::vector<std::shared_ptr<engine::DisplayObject>>
ScreensRepository::getRasteredObject(std::string_view layoutName, const std::vector<ViewClass>& specialClasses) const {
    std::vector<std::shared_ptr<engine::DisplayObject>> objects;
    const auto layout = Assets::gameAtlasForms()->getVirtualDisplayObjectByName(layoutName);
    // An unknown layout gives an empty list, whereas a missing picture throws.
    if (!layout) return objects;

    for (const VirtualDisplayObject& record : layout->childrens()) {
        // What has no name or no class of its own is only a helper of the layout's author.
        if (contains(record.name(), "instance") || contains(record.className(), "MovieClip")) continue;

        // A text's scale is already in the size of its box.
        const bool isText = contains(record.className(), "TextField");
        auto object = isText ? makeTextField(record) : makePicture(record, specialClasses);
        if (!isText) {
            object->scaleX = record.scaleX();
            object->scaleY = record.scaleY();
        }
        object->name = record.name();
        object->setPosition({record.x(), record.y()});
        objects.push_back(std::move(object));
    }
    return objects;
}

void ScreensRepository::addScreenInfo(const ScreenVO& info) {
    // The first record of an id stays; a later one with the same id is ignored.
    _screenInfos.try_emplace(info.id, info);
}

const ScreenVO* ScreensRepository::getScreenInfoById(std::string_view id) const {
    const auto found = _screenInfos.find(id);
    return found == _screenInfos.end() ? nullptr : &found->second;
}

std::shared_ptr<engine::DisplayObject> ScreensRepository::getScreenDOById(std::string_view id) const {
    // An empty or unknown id gives null. Otherwise the component stored in the record is handed
    // out, not a new one for each call.
    const ScreenVO* info = id.empty() ? nullptr : getScreenInfoById(id);
    return info ? info->viewComponent : nullptr;
}

std::vector<engine::TexturePtr> ScreensRepository::getFrames(std::string_view prefix, std::size_t atLeast) {
    auto frames = Assets::gameAtlasForms()->getTextures(prefix);
    // Stops here with the prefix and both counts in the message, before a caller can index past
    // the end of the list.
    if (frames.size() < atLeast) {
        throw std::logic_error("The atlases hold " + std::to_string(frames.size()) + " pictures of \"" +
                               std::string(prefix) + "\", and at least " + std::to_string(atLeast) + " must be there");
    }
    return frames;
}

} // namespace game
