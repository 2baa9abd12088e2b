/*
 * Builds a view from its named layout and passes the presses of its buttons to the subclass.
 * Presses arrive as TRIGGERED events that bubble up to the layout's root, and are dropped while
 * acceptsPresses() says no. Links to outside pages take a second path where isAir() is false: the
 * window's own clicks are tested against the list of links. destroy() undoes both the layout and
 * the window listener.
 */
#include "game/view/LayoutView.h"

#include "engine/Window.h"
#include "engine/display/Button.h"
#include "engine/text/TextField.h"
#include "framework/MorvaneGameFrameworkAddons.h"
#include "game/Preloader.h"
#include "game/controller/events/GameEvents.h"
#include "game/controller/managers/ScreensManager.h"
#include "game/model/FormsProxy.h"
#include "game/model/UIComponentProxy.h"
#include "game/view/components/ButtonSwitcher.h"
#include "game/view/components/IComponent.h"
#include "game/view/media/SoundFX.h"

#include <stdexcept>

namespace game {
namespace {

// The last blocking component in the list counts as the newest. With A and then B blocking, A is
// behind and B is not; with none blocking, no view is.
bool isBehindPopUp(const LayoutView& view) {
    const LayoutView* newest = nullptr;
    for (const auto& component : proxy<UIComponentProxy>().arrComponetsInStage)
        if (component->blockGame) newest = component.get();
    return newest && newest != &view;
}

} // namespace

LayoutView::LayoutView() {
    addEventListener(engine::ADDED_TO_STAGE, this, &LayoutView::onFirstAddedToStage);
}

void LayoutView::onFirstAddedToStage() {
    // Without this, putting the view back on the stage would build it a second time.
    removeEventListener(engine::ADDED_TO_STAGE, this, &LayoutView::onFirstAddedToStage);
    onAddedToStage();
}

void LayoutView::create() {
    // The special classes are read here, so a subclass must fill `arrSpecialClasses` before it
    // calls this.
    viewElementVO = ScreensManager::getInstance().getCompletedScreenElements(NAME, arrSpecialClasses);
    container = addNew<Sprite>();
    // Needs the container from the line above, since the listener is attached to it.
    setTouchMode(true);
    if (!viewElementVO) throw std::logic_error(missingLayoutMessage());
    viewElementVO->id = NAME;
    container->addChild(viewElementVO->viewObject);
    viewElementVO->contUI->addEventListener(engine::TRIGGERED, this, &LayoutView::onAnyTriggered);
}

void LayoutView::destroy() {
    // Leaving the parent may drop the last owner while this method is still running.
    const auto keepAlive = shared(this);
    // The window outlives the view and would go on calling it. The call is made even if no link
    // was ever added.
    engine::Window::getInstance().removeEventListener(engine::CLICK, this, &LayoutView::onClickNativeStageHandler);
    if (viewElementVO) viewElementVO->clear();
    viewElementVO.reset();
    arrNonAirButtons.clear();
    currElementTouch.reset();
    removeChildren(true);
    removeFromParent(true);
}

std::string LayoutView::missingLayoutMessage() const {
    return "The viewElementVO is null ! There is no layout \"" + NAME + '"';
}

bool LayoutView::acceptsPresses() const {
    // The gate and the pop-ups keep new touches away, but a press that began before them still ends on its button.
    return container->touchable && !proxy<FormsProxy>().isChangingScreen && !isBehindPopUp(*this);
}

void LayoutView::onAnyTriggered(const engine::Event& event) {
    auto* button = event.targetAs<Button>();
    // The check runs when the press ends, so a press that began before a pop-up opened is still
    // refused.
    if (acceptsPresses()) return onTriggered(*button);
    // A switch has flipped itself by now.
    if (auto* switcher = dynamic_cast<ButtonSwitcher*>(button)) switcher->setIncluded(!switcher->included());
}

void LayoutView::onTriggered(const Button& button) {
    SoundFX::play(SoundIDS::SOUND_CLICK);
    // Where isAir() is false the link is left to onClickNativeStageHandler(), or it would open
    // twice. onButton() runs in both cases, also for a button that has a link.
    if (framework::addons().isAir()) openLinkOf(&button);
    onButton(button.name);
}

void LayoutView::addLink(std::string_view element, OpenLink open) {
    // Only the first link registers the listeners; later ones share them.
    if (arrNonAirButtons.empty() && !framework::addons().isAir()) initNativeHandler();
    arrNonAirButtons.push_back({child(element), open});
}

void LayoutView::addWebLink(std::string_view element, OpenLink open) {
    // The element must be in the layout even where it is only hidden, because hide() throws when
    // it is missing.
    if (framework::addons().isAir()) return hide(element);
    addLink(element, open);
    child(element)->useHandCursor = true;
}

void LayoutView::hide(std::string_view element) const {
    child(element)->visible = false;
}

void LayoutView::write(std::string_view element, std::string text) const {
    child<TextField>(element)->setText(std::move(text));
}

void LayoutView::initNativeHandler() {
    engine::Window::getInstance().addEventListener(engine::CLICK, this, &LayoutView::onClickNativeStageHandler);
    addEventListener(GameEvents::NATIVE_STAGE_BTN_CLICKED, this, &LayoutView::onNativeButtonClicked);
}

void LayoutView::onClickNativeStageHandler(const engine::ClickEvent& click) {
    // Window clicks bypass the display list, so a gate or pop-up in front does not stop them by
    // itself.
    if (!acceptsPresses()) return;
    for (const Link& link : arrNonAirButtons) {
        if (Preloader::checkNativeClickOnButton(*link.button, click.position.x, click.position.y))
            dispatchEvent(GameEvents::NATIVE_STAGE_BTN_CLICKED, GameEvents({{PropsIDs::NATIVE_BTN, link.button}}));
    }
}

void LayoutView::onNativeButtonClicked(const GameEvents& event) {
    openLinkOf(event.Properties().GetObject(PropsIDs::NATIVE_BTN).as<DisplayObject>().get());
}

void LayoutView::openLinkOf(const DisplayObject* button) const {
    // Links are matched by object, not by name; a button without a link opens nothing.
    for (const Link& link : arrNonAirButtons)
        if (link.button.get() == button) link.open();
}

void LayoutView::throwMissing(std::string_view element) const {
    throw std::logic_error("The layout \"" + NAME + "\" has no fitting element \"" + std::string(element) + '"');
}

} // namespace game
