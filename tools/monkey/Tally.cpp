/*
 * Adds up time, levels and screens frame by frame, across all sessions that share the Tally, and
 * sums them up in one line.
 */
#include "monkey/Tally.h"

#include "game/model/GameProxy.h"
#include "game/view/LayoutView.h"
#include "monkey/Sight.h"

#include <iomanip>
#include <sstream>

namespace monkey {

void Tally::observe(double step) {
    seconds += step;
    if (isBattleOn()) {
        battleSeconds += step;
        levels.insert(engine::proxy<game::GameProxy>().currentLevelNum);
    }

    // Counts a layout when it appears, not while it stays: 100 frames on screen add 1, and two
    // views of the same name count once.
    const auto before = std::exchange(_shown, {});
    for (const auto* view : childrenOfKind<game::LayoutView>(*game::Global::gameContainer()))
        if (_shown.insert(view->NAME).second && !before.contains(view->NAME)) ++screens[view->NAME];
}

std::string Tally::report() const {
    std::ostringstream text;
    text << std::fixed << std::setprecision(1) << seconds / 60 << " game minutes, " << battleSeconds / 60
         << " of them in battle, on " << levels.size() << " of " << LEVEL_COUNT << " levels.";
    // Cuts the first five characters off each name; substr throws if a name is shorter.
    for (const auto& [screen, times] : screens)
        text << ' ' << screen.substr(std::string_view("Asset").size()) << ' ' << times;
    return text.str();
}

} // namespace monkey
