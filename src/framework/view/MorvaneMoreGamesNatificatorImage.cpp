/*
 * Keeps a badge in step with the count of due notices in the games list. The constructor
 * subscribes to the list, and each event redraws the badge, resizes it and places it on its target
 * again. Removing the badge ends the subscription, so one that is added again changes only when
 * updateNotification is called directly.
 */
#include "framework/view/MorvaneMoreGamesNatificatorImage.h"

#include "framework/MorvaneGameFrameworkAddons.h"
#include "framework/MorvaneGameFrameworkAddonsEvents.h"
#include "framework/depositary/MorvaneGameFrameworkAbstractAtlasDepositary.h"
#include "framework/depositary/vector/Canvas.h"
#include "framework/depositary/vector/VectorElement.h"
#include "framework/extensions/MorvaneMoreGamesModule.h"
#include "framework/view/Widgets.h"

namespace framework {

MorvaneMoreGamesNatificatorImage::MorvaneMoreGamesNatificatorImage(const std::shared_ptr<engine::DisplayObject>& target,
                                                                   double dx, double dy)
    : Image(engine::Texture::fromPicture(Canvas({1, 1}).takePicture())), _target(target), _anchor{dx, dy} {
    touchable = false;
    auto& list = MorvaneMoreGamesModule::instance();
    for (const auto& event : {Events::NOTIFICATION, Events::MODULE_MOREGAMES_INITIALIZED}) {
        list.addEventListener(event, this, &MorvaneMoreGamesNatificatorImage::updateNotification);
    }
    // The list may have loaded before this badge existed, and then no event need follow.
    updateNotification();
}

void MorvaneMoreGamesNatificatorImage::removeFromParent(bool dispose) {
    // The list is a singleton that can outlive the badge, so it must not go on calling it.
    MorvaneMoreGamesModule::instance().removeEventListeners(this);
    Image::removeFromParent(dispose);
}

void MorvaneMoreGamesNatificatorImage::updateNotification() {
    const auto& list = MorvaneMoreGamesModule::instance();
    const auto target = _target.lock();
    // The target is held weakly; once it is gone, the badge stays as last drawn.
    if (!list.initialized() || !target) return;

    const unsigned due = list.amount_notifications();
    const VectorElementPtr badge = addons().depositary()->getDisplayObjectByName("AssetNotification");
    if (auto* number = dynamic_cast<VectorText*>(badge->getChildByName("txt"))) number->text = std::to_string(due);
    setTexture(addons().depositary()->getTextureByDisplayObject(*badge));
    // centreOn measures the object, so the size must first follow the new texture.
    readjustSize();
    // A target at 100, 50 that is 80 by 40, with the anchor 1, 0, puts the badge's middle at 180,
    // 50.
    centreOn(*this, target->position() + engine::Point{target->width() * _anchor.x, target->height() * _anchor.y});
    visible = due > 0;
}

} // namespace framework
