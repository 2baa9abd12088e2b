#pragma once

#include "engine/display/Sprite.h"
#include "framework/extensions/structure/MorvaneGameStructure.h"
#include "platform/Picture.h"

#include <memory>

namespace engine {
class Button;
class Image;
} // namespace engine

namespace framework {

/// One tile of the more-games screen, which opens its game's page. It shows a plain face and a spinner until the game's
/// picture has arrived, and keeps the plain face when that fails. Once removed, it drops a picture that comes late.
class MorvaneGameItemSprite : public engine::Sprite {
public:
    /// `isUpdate` marks the tile of this very game, when it has a newer version.
    MorvaneGameItemSprite(MorvaneGameStructure game, bool landscape, bool isUpdate)
        : _game(std::move(game)), _landscape(landscape), _isUpdate(isUpdate) {}

    void ini();
    /// A tile is not shown twice, so this always disposes it.
    void removeFromParent(bool /*dispose*/ = false) override { Sprite::removeFromParent(true); }
    const MorvaneGameStructure& game() const { return _game; }

private:
    void loadPicture();
    void showPicture(const platform::Picture& picture);
    void removeSpinner();
    void onTriggered();

    MorvaneGameStructure _game;
    bool _landscape;
    bool _isUpdate;
    std::shared_ptr<engine::Button> _button;
    std::shared_ptr<engine::Image> _spinner;
};

} // namespace framework
