/*
 * Runs a component's life from the stage to its removal. create() builds the layout and then
 * applies the flags: centring, scaling in, blocking the game and the black screen.
 * closeComponent() goes the other way, with or without an animation, and both paths meet in
 * finishClosing(). _isClosing makes that happen once and refuses presses meanwhile.
 */
#include "game/view/components/UIComponent.h"

#include "engine/core/Numbers.h"
#include "engine/tween/Tweener.h"
#include "game/controller/managers/ScreensManager.h"
#include "game/model/UIComponentProxy.h"
#include "game/model/data/NotificationsConsts.h"
#include "game/utils/ColorMatrixUtils.h"
#include "game/utils/GameUtils.h"

namespace game {
namespace {

constexpr double SCALE_IN_TIME = 0.7;
constexpr double SCALE_OUT_TIME = 0.3;

} // namespace

void UIComponent::onAddedToStage() {
    create();
    // Registered after the build, and only with forceAdd.
    if (forceAdd) proxy<UIComponentProxy>().addComponentToListFromIDEStage(shared(this));
}

void UIComponent::create() {
    LayoutView::create();
    // The size is measured here, before animateScale() sets the scale to 0.
    if (setCenter) sendSetCenter();
    if (animated) animateScale();
    if (blockGame) sendBlockCommand(/*stopTimer=*/true);
    if (useBlackScreen) sendBlackScreen();
}

void UIComponent::sendSetCenter() {
    // Rounded to whole units: a width of 101 gives 50.5 and so a pivot of 51.
    container->pivotX = engine::roundHalfUp(container->width() / 2);
    container->pivotY = engine::roundHalfUp(container->height() / 2);
}

void UIComponent::animateScale() {
    container->setScale(0);
    tweening(true);
}

void UIComponent::sendBlockCommand(bool stopTimer) {
    postNotification(BLOCK_GAME, stopTimer);
}

void UIComponent::sendBlackScreen() {
    postNotification(CREATE_BLACK_SCREEN, {});
    // Brought forward after the black screen is requested, so as to lie above it.
    GameUtils::bringToFront(*this);
}

std::string UIComponent::missingLayoutMessage() const {
    return IComponent::missingLayoutMessage() +
           "\nPlease add the component's name to the list of layouts of the game atlas depositary";
}

bool UIComponent::acceptsPresses() const {
    return !_isClosing && LayoutView::acceptsPresses();
}

void UIComponent::closeComponent() {
    if (_isClosing) return;
    if (useBlackScreen) postNotification(REMOVE_BLACK_SCREEN);
    // tweening() sets _isClosing itself and returns at once if it is already set, so the flag must
    // not be raised before this line.
    if (animated) return tweening(false);
    _isClosing = true;
    finishClosing();
}

void UIComponent::tweening(bool up) {
    // Once closing has begun, no later call can turn it round.
    if (_isClosing) return;
    _isClosing = !up;
    const double scale = up ? 1 : 0;
    const auto onComplete = [this, up] {
        // The game stays blocked and the component alive until the scaling out is over;
        // tweenCompleted() follows in both directions.
        if (!up) finishClosing();
        tweenCompleted(up);
    };
    Tweener::addTween(*container, {{Prop::scaleX, scale}, {Prop::scaleY, scale}},
                      {.time = up ? SCALE_IN_TIME : SCALE_OUT_TIME,
                       .transition = up ? Transition::easeOutElastic : Transition::easeInBack,
                       .onComplete = engine::guarded(this, onComplete)});
}

std::shared_ptr<DisplayObject> UIComponent::addLock(Point at) {
    auto lock = ScreensManager::getInstance().getGameElementMCByName("AssetSlotLock");
    lock->setPosition(at);
    lock->touchable = false;
    container->addChild(lock);
    return lock;
}

void UIComponent::setGreyed(DisplayObject& object, bool greyed) {
    if (greyed)
        object.setFilter(ColorMatrixUtils::adjustSaturation(-1));
    else
        object.removeFilter();
}

void UIComponent::finishClosing() {
    if (blockGame) postNotification(UN_BLOCK_GAME, fromGamePlay);
    postNotification(DESTROY_UI_COMPONENT, shared(this));
}

} // namespace game
