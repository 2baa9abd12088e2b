/*
 * Shows a page of game tiles over a backdrop, with a close button. The constructor draws the fixed
 * parts, then builds the grid at once if the games list is loaded, or else when the list reports
 * it. Tiles are placed from _backgroundCorner, so buildBackground has to run before buildGrid.
 * Closing clears the notices of new games and then sends CLOSE.
 */
#include "framework/view/MorvaneMoreGamesSprite.h"

#include "framework/MorvaneGameFrameworkAddons.h"
#include "framework/MorvaneGameFrameworkAddonsEvents.h"
#include "framework/extensions/MorvaneMoreGamesModule.h"
#include "framework/extensions/MorvaneTraceModule.h"
#include "framework/view/MorvaneGameItemSprite.h"
#include "framework/view/Widgets.h"

namespace framework {
namespace {

struct TileGrid {
    engine::Point first;
    engine::Point step;
    int columns;
    int mostTiles;
};

// The limit matches whole rows: 24 tiles are 4 rows of 6, and the 20 in portrait are 5 rows of 4.
constexpr TileGrid LANDSCAPE_GRID{{48, 65}, {156, 176}, 6, 24};
constexpr TileGrid PORTRAIT_GRID{{72, 76}, {160, 192}, 4, 20};
constexpr double GRID_DROP = 3;
constexpr double SCREEN_CLOSE_INSET = 10;
constexpr std::uint32_t BACKDROP_COLOUR = 0x2B1A12;

/// This game's own entry leads the list when it has a newer version, and is left out otherwise.
std::vector<MorvaneGameStructure> gamesToShow() {
    const auto& list = MorvaneMoreGamesModule::instance();
    std::vector<MorvaneGameStructure> games = list.games();
    const auto own =
        std::find_if(games.begin(), games.end(), [](const auto& game) { return game.id() == addons().app_name(); });
    if (own == games.end()) return games;
    if (list.isUpdateNotification())
        std::rotate(games.begin(), own, own + 1);
    else
        games.erase(own);
    return games;
}

} // namespace

MorvaneMoreGamesSprite::MorvaneMoreGamesSprite(bool landscape) : _landscape(landscape) {
    addons().trackEvent("moregames_show");
    // Separate attempts, so that a missing background does not cost the player the close button.
    attempt("MorvaneMoreGamesSprite::Error", [this] { buildBackground(); });
    attempt("MorvaneMoreGamesSprite::Error", [this] {
        const auto close = makeCloseButton(SCREEN_CLOSE_INSET);
        close->addEventListener(engine::TRIGGERED, this, &MorvaneMoreGamesSprite::onClose);
        addChild(close);
    });

    auto& list = MorvaneMoreGamesModule::instance();
    if (list.initialized())
        buildGrid();
    else
        list.addEventListener(Events::MODULE_MOREGAMES_INITIALIZED, this, &MorvaneMoreGamesSprite::buildGrid);
}

void MorvaneMoreGamesSprite::buildBackground() {
    const engine::Rect& screen = addons().resolution;
    addNew<engine::Quad>(screen.width, screen.height, BACKDROP_COLOUR);
    const auto background = addNew<engine::Image>(symbolTexture(_landscape ? "AssetBg1" : "AssetBg2"));
    // Negative where the picture is larger than the screen: a centre of 480, 320 and a picture of
    // 1000 by 700 give -20, -30. Tiles measured from here keep their place on the picture.
    _backgroundCorner = screen.center() - background->size() * 0.5;
    background->setPosition(_backgroundCorner);
}

void MorvaneMoreGamesSprite::buildGrid() {
    // Without this, a repeated event would lay a second set of tiles over the first.
    MorvaneMoreGamesModule::instance().removeEventListeners(this);
    const TileGrid& grid = _landscape ? LANDSCAPE_GRID : PORTRAIT_GRID;
    const std::vector<MorvaneGameStructure> games = gamesToShow();

    // Games beyond the grid's limit get no tile.
    for (int i = 0; i < std::min(static_cast<int>(games.size()), grid.mostTiles); ++i) {
        // In landscape, tile 8 falls in row 1, column 2, which gives an offset of 312, 179.
        const int row = i / grid.columns;
        const engine::Point offset{i % grid.columns * grid.step.x, GRID_DROP + row * grid.step.y};
        // The own game is still in the list only when it has an update, so comparing the id is
        // enough.
        const auto tile = addNew<MorvaneGameItemSprite>(games[i], _landscape, games[i].id() == addons().app_name());
        tile->setPosition(_backgroundCorner + grid.first + offset);
        tile->ini();
    }
}

void MorvaneMoreGamesSprite::onClose() {
    // Comes first because a listener may dispose this screen during CLOSE; nothing here may use it
    // afterwards.
    MorvaneMoreGamesModule::instance().clearNewGamesNotifications();
    dispatchEvent(CLOSE);
}

} // namespace framework
