#pragma once

#include "engine/display/DisplayObject.h"
#include "game/model/vo/IVo.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

/// A screen and its elements, for the registry of `ScreensRepository`. Clearing it disposes of nothing.
struct ScreenVO : IVo {
    void clear() override { *this = {}; }

    std::string id;
    std::shared_ptr<engine::DisplayObject> viewComponent;
    std::map<std::string, std::shared_ptr<engine::DisplayObject>, std::less<>> dicChilds;
    std::vector<std::shared_ptr<engine::DisplayObject>> arrChilds;
};

} // namespace game
