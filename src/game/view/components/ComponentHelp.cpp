/*
 * Shows one help picture at a time and marks the switch of its page. The arrows and the switches
 * all end in setCurrPage(), which ignores a number out of range.
 */
#include "game/view/components/ComponentHelp.h"

#include "engine/core/Numbers.h"
#include "engine/display/MovieClip.h"
#include "game/model/GameProxy.h"
#include "game/utils/LayoutNames.h"
#include "game/view/components/ButtonSwitcher.h"

namespace game {
namespace {

// The page stands in part 1 of the switch's name. Without a number there the result is 0, which
// setCurrPage() refuses.
int pageOfSwitch(std::string_view switchName) {
    return toInt(engine::parseNumber(LayoutNames::part(switchName, 1)).value_or(0));
}

} // namespace

ComponentHelp::ComponentHelp() {
    NAME = "AssetComponentHelp";
    isMustBeSingle = true;
    blockGame = true;
    animated = true;
    fromGamePlay = true;
}

void ComponentHelp::create() {
    UIComponent::create();
    // One picture serves both arrows.
    child("Button_page_left")->scaleX = -1;
    setCurrPage(proxy<GameProxy>().currHelpPage());
}

void ComponentHelp::setCurrPage(int page) {
    const auto switches = childrenOf<ButtonSwitcher>();
    // There is one page per switch, so an arrow does nothing at either end.
    if (page < 1 || page > static_cast<int>(switches.size())) return;
    _currPage = page;
    // Each switch is set again because a pressed one has flipped itself: pressing the current
    // page's switch would otherwise turn it off.
    for (const auto& pageSwitch : switches)
        pageSwitch->setIncluded(pageOfSwitch(pageSwitch->name) == page);
    const auto pictures = child<MovieClip>("helpPictures");
    // Pages count from 1 and frames from 0, so page 3 shows frame 2.
    if (page <= pictures->numFrames()) pictures->setCurrentFrame(page - 1);
}

void ComponentHelp::onButton(std::string_view button) {
    if (button == "Button_Close") return closeComponent();
    if (button == "Button_page_left") return setCurrPage(_currPage - 1);
    if (button == "Button_page_right") return setCurrPage(_currPage + 1);
    setCurrPage(pageOfSwitch(button));
}

} // namespace game
