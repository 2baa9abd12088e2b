#pragma once

#include "engine/Runtime.h"
#include "engine/display/DisplayObject.h"
#include "engine/render/Texture.h"
#include "game/ViewClass.h"
#include "game/model/vo/ScreenVO.h"

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace game {

/// Turns the elements of a layout into display objects. An element's name and class decide what it becomes: a text, a
/// switch, a button, a component of its own, or a clip.
class ScreensRepository : public engine::Singleton<ScreensRepository> {
public:
    /// Back to front; empty when there is no such layout.
    std::vector<std::shared_ptr<engine::DisplayObject>>
    getRasteredObject(std::string_view layoutName, const std::vector<ViewClass>& specialClasses = {}) const;

    /// The textures whose names begin with `prefix`. Throws, naming it, when there are fewer than `atLeast`.
    static std::vector<engine::TexturePtr> getFrames(std::string_view prefix, std::size_t atLeast);
    /// Always empty: the atlases keep each frame's offset themselves.
    static std::vector<engine::Point> getRasteredMcFrameCoordsArray(ViewClass /*clipClass*/) { return {}; }

    /// Keeps the first record of each id.
    void addScreenInfo(const ScreenVO& info);
    /// Both are null when there is no such record.
    const ScreenVO* getScreenInfoById(std::string_view id) const;
    std::shared_ptr<engine::DisplayObject> getScreenDOById(std::string_view id) const;

private:
    std::map<std::string, ScreenVO, std::less<>> _screenInfos;
};

} // namespace game
