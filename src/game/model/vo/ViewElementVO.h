#pragma once

#include "engine/display/Sprite.h"
#include "game/model/vo/IVo.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace game {

/// One layout, built: its elements sorted into three layers and kept by name.
struct ViewElementVO : IVo {
    ViewElementVO();

    /// Disposes of everything.
    void clear() override;

    /// The layout's name.
    std::string id;
    /// Holds the layers, in the order below.
    std::shared_ptr<engine::Sprite> viewObject;
    std::shared_ptr<engine::Sprite> contBG;
    std::shared_ptr<engine::Sprite> contElems;
    /// Texts and buttons.
    std::shared_ptr<engine::Sprite> contUI;
    /// Of two elements with one name this holds the later; both are shown.
    std::map<std::string, std::shared_ptr<engine::DisplayObject>, std::less<>> dicChilds;
};

} // namespace game
