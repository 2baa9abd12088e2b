/*
 * Covers the screen with a black quad and, when `params.pt` asks for it, adds a pause caption.
 * Both are built once from `params`, so these must be set before create() runs.
 */
#include "game/view/BlackScreen.h"

#include "engine/display/Quad.h"
#include "engine/text/TextField.h"
#include "game/model/data/Global.h"

namespace game {
namespace {

constexpr double DIMMED_ALPHA = 0.7;
constexpr Point PAUSE_CAPTION_BOX{150, 100};
constexpr double PAUSE_CAPTION_SIZE = 36;

} // namespace

void BlackScreen::create() {
    ViewElement::create();
    const Point screen = Global::appResolution;
    if (params.pt) {
        container
            ->addNew<TextField>(PAUSE_CAPTION_BOX.x, PAUSE_CAPTION_BOX.y, "PAUSE", Constants::GAME_FONT,
                                PAUSE_CAPTION_SIZE, 0xFFFFFF)
            ->setPosition({(screen.x - PAUSE_CAPTION_BOX.x) / 2, screen.y / 2 - PAUSE_CAPTION_BOX.y});
    }
    // An alpha that is unset, 0 or negative falls back to 0.7; a wanted 0.4 stays 0.4.
    const double wanted = params.alpha.value_or(0);
    container->addNew<Quad>(screen.x, screen.y, 0x000000)->alpha = wanted > 0 ? wanted : DIMMED_ALPHA;
}

} // namespace game
