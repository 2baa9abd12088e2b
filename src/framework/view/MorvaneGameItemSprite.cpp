/*
 * Draws one game's tile and opens the game's address when it is pressed. The constructor only
 * stores values; ini builds the shadow, button and spinner, then uses a packed picture or loads
 * one. A picture by either way goes to showPicture, which draws new button faces, while a failed
 * load just takes the spinner off.
 */
#include "framework/view/MorvaneGameItemSprite.h"

#include "framework/MorvaneGameFrameworkAddons.h"
#include "framework/depositary/MorvaneGameFrameworkAbstractAtlasDepositary.h"
#include "framework/depositary/vector/VectorElement.h"
#include "framework/extensions/MorvaneTraceModule.h"
#include "framework/view/Widgets.h"
#include "platform/Address.h"

#include <utility>

namespace framework {
namespace {

constexpr double TILE_SCALE_WHEN_DOWN = 0.95;
constexpr double LANDSCAPE_TILE_SCALE = 0.9;
constexpr engine::Point LANDSCAPE_TILE_OFFSET{4, 12};
constexpr double TILE_SPINNER_DROP = 5;
constexpr double TILE_PICTURE_SIDE = 140;
constexpr engine::Point UPDATE_MARK_POSITION{4, 108};
constexpr unsigned PICTURE_DELAY_FRAMES = 2;

} // namespace

void MorvaneGameItemSprite::ini() {
    const engine::TexturePtr face = symbolTexture("AssetItem");
    addNew<engine::Image>(symbolTexture("AssetShadow"));
    _button = addNew<engine::Button>(face);
    _button->scaleWhenDown = TILE_SCALE_WHEN_DOWN;
    _button->addEventListener(engine::TRIGGERED, this, &MorvaneGameItemSprite::onTriggered);
    // The shadow and the button are the only children so far, so the spinner added below is
    // neither moved nor scaled.
    if (_landscape) {
        for (const auto& part : children()) {
            part->setPosition(LANDSCAPE_TILE_OFFSET);
            part->setScale(LANDSCAPE_TILE_SCALE);
        }
    }

    _spinner = makeSpinner({face->width() / 2, face->height() / 2 + TILE_SPINNER_DROP}, engine::Engine::getInstance(),
                           engine::ENTER_FRAME);
    // Otherwise the spinner would take touches meant for the button beneath it.
    _spinner->touchable = false;
    addChild(_spinner);

    // A game with the id "foo" is looked up as "Asset_foo", and a hit spares the load.
    if (const auto packed = addons().depositary()->getBitmapDataByName("Asset_" + _game.id()))
        showPicture(*packed);
    else
        loadPicture();
}

void MorvaneGameItemSprite::loadPicture() {
    std::string address = _game.image();
    // The random query makes a web address new each time, so a cache keyed by address gives no old
    // picture. A local path would no longer name its file with it.
    if (platform::isWebAddress(address)) address += '?' + engine::numberToText(engine::random());

    addons().asyncLoadImage(address, guarded(this, [this](const std::optional<platform::Picture>& picture) {
                                if (!picture) return removeSpinner();
                                // The inner callback copies the picture, since it runs frames
                                // later, when the reference may have ended. Both callbacks are
                                // guarded by the tile, which may be removed in the meantime.
                                addons().delay(guarded(this, [this, picture] { showPicture(*picture); }),
                                               PICTURE_DELAY_FRAMES);
                            }));
}

void MorvaneGameItemSprite::showPicture(const platform::Picture& picture) {
    // A missing child or a failed cast throws before the button is touched, so the plain face
    // stays and the spinner is still removed.
    attempt("MorvaneGameItemSprite::Error", [&] {
        const auto& symbols = *addons().depositary();
        const VectorElementPtr symbol = symbols.getDisplayObjectByName("AssetItemFoo");
        auto& face = dynamic_cast<VectorClip&>(*symbol);

        const auto bitmap = std::make_shared<VectorBitmap>(picture);
        // Each side is scaled by itself: a picture of 280 by 70 gets 0.5 and 2, and fills 140 by
        // 140 without keeping its proportions.
        bitmap->scaleX = TILE_PICTURE_SIDE / picture.width();
        bitmap->scaleY = TILE_PICTURE_SIDE / picture.height();
        dynamic_cast<VectorClip&>(*face.getChildByName("img")).addChild(bitmap);
        if (_isUpdate) {
            const VectorElementPtr mark = symbols.getDisplayObjectByName("AssetUpdateGameButton");
            mark->x = UPDATE_MARK_POSITION.x;
            mark->y = UPDATE_MARK_POSITION.y;
            face.addChild(mark);
        }
        if (!_game.active) face.addChild(symbols.getDisplayObjectByName("AssetNew"));

        // Drawn last, because the texture must include the picture and the marks added above.
        const engine::TexturePtr texture = symbols.getTextureByDisplayObject(face);
        _button->setUpState(texture);
        _button->setDownState(texture);
    });
    removeSpinner();
}

void MorvaneGameItemSprite::removeSpinner() {
    // Needs a spinner to be there, so it may run only once after ini.
    std::exchange(_spinner, nullptr)->removeFromParent(true);
}

void MorvaneGameItemSprite::onTriggered() {
    addons().trackEvent("moregames_click_" + _game.id());
    addons().getUrl(_game.url());
}

} // namespace framework
