/*
 * Makes the small parts that the framework's screens share: a symbol's picture, a close button and
 * a spinner. Pictures come from the depositary, and at() throws when one is missing, so a caller
 * that must carry on has to catch that.
 */
#include "framework/view/Widgets.h"

#include "engine/core/Numbers.h"
#include "framework/MorvaneGameFrameworkAddons.h"
#include "framework/depositary/MorvaneGameFrameworkAbstractAtlasDepositary.h"

namespace framework {

engine::TexturePtr symbolTexture(std::string_view symbol) {
    return addons().depositary()->getTexturesByDisplayObject(symbol).at(0);
}

void centreOn(engine::DisplayObject& object, engine::Point centre) {
    const engine::Point size = object.size();
    // Rounded down to stay whole: a size of 25 by 40 gives the pivot 12, 20.
    object.pivotX = std::floor(size.x / 2);
    object.pivotY = std::floor(size.y / 2);
    object.setPosition(centre);
}

std::shared_ptr<engine::Button> makeCloseButton(double inset) {
    const auto faces = addons().depositary()->getTexturesByDisplayObject("AssetCloseButton");
    auto button = std::make_shared<engine::Button>(faces.at(0), "", faces.at(1));
    button->name = "AssetCloseButton";
    // With the right edge at 960, a width of 60 and an inset of 10, the button starts at 890.
    button->setPosition({addons().right() - button->width() - inset, addons().top() + inset});
    return button;
}

std::shared_ptr<engine::Image> makeSpinner(engine::Point centre, engine::EventDispatcher& clock,
                                           const engine::EventType<engine::FrameEvent>& frame) {
    constexpr double TURN_PER_FRAME = engine::toRadians(10);
    auto spinner = std::make_shared<engine::Image>(symbolTexture("AssetPreloader"));
    centreOn(*spinner, centre);
    // A shared pointer held by the clock's listener would keep the spinner alive after its
    // removal, so the raw one is captured. At 10 degrees a frame, a full turn takes 36 frames.
    clock.addEventListener(frame, spinner.get(), [image = spinner.get()] { image->rotation += TURN_PER_FRAME; });
    return spinner;
}

} // namespace framework
