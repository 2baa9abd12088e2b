#pragma once

#include "engine/display/Image.h"
#include "engine/display/MovieClip.h"
#include "game/Engine.h"
#include "game/ViewClass.h"
#include "game/model/vo/ViewElementVO.h"

#include <memory>
#include <string_view>
#include <vector>

namespace game {

/// Builds screens from their layouts and hands out the atlases' pictures. An asset name may leave out its "Asset"; it
/// stands for every texture whose name begins with it.
class ScreensManager : public engine::Singleton<ScreensManager> {
public:
    /// Null when there is no such layout. Elements named after one of `specialClasses` are made of that class.
    std::unique_ptr<ViewElementVO> getCompletedScreenElements(std::string_view layoutName,
                                                              const std::vector<ViewClass>& specialClasses = {}) const;

    /// The first picture of the name. Throws when there is none.
    std::shared_ptr<Image> getGameElementImageByName(std::string_view name) const;
    /// All pictures of the name, as a clip that stands on its first frame. Throws when there is none.
    std::shared_ptr<MovieClip> getGameElementMCByName(std::string_view name) const;
    std::vector<engine::TexturePtr> getGameElementFrames(std::string_view name) const;
};

} // namespace game
