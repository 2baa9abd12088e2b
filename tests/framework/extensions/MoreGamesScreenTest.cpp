/*
 * Opens the more games screen on served lists and checks its tiles, pictures, marks and clicks, as
 * well as the badge that announces news on another object's corner. The list comes first and the
 * pictures after it: a tile spins until its picture has arrived or failed. Some tests load two
 * lists, because games on the very first one do not count as new.
 */
#include "engine/display/Button.h"
#include "framework/extensions/GamesList.h"
#include "framework/view/MorvaneGameItemSprite.h"
#include "framework/view/MorvaneMoreGamesNatificatorImage.h"
#include "framework/view/MorvaneMoreGamesSprite.h"

namespace framework {
namespace {

class MoreGamesScreenTest : public testing::Test {
protected:
    void open(bool landscape = true) {
        run.stage().removeChildren(true);
        screen = addons().getMoreGamesForm(landscape);
        run.stage().addChild(screen);
    }

    std::vector<MorvaneGameItemSprite*> tiles() const {
        std::vector<MorvaneGameItemSprite*> found;
        for (const auto& child : screen->children()) {
            if (auto* tile = dynamic_cast<MorvaneGameItemSprite*>(child.get())) found.push_back(tile);
        }
        return found;
    }

    // The spinner is a tile's third child and goes when the picture load has ended.
    static bool isSpinning(const MorvaneGameItemSprite& tile) { return tile.numChildren() == 3; }

    FrameworkRun run{Edition::Android};
    std::shared_ptr<MorvaneMoreGamesSprite> screen;
};

TEST_F(MoreGamesScreenTest, LaysOutTheNewestGamesWithoutThisOne) {
    std::string entries;
    for (int number = 1; number <= 30; ++number)
        entries += listed(std::to_string(number));
    startWithGames(run, entries + listed(OWN_ID));

    open();
    ASSERT_EQ(tiles().size(), 24U);
    EXPECT_EQ(tiles().front()->game().id(), "30");
    // Landscape holds 6 columns by 4 rows, so the last tile is in column 5, row 3, counted from 0:
    // x = 828, y = 596. The list's last entry comes first.
    EXPECT_EQ(tiles().back()->position(), (engine::Point{48 + 5 * 156, 68 + 3 * 176}));

    open(false);
    ASSERT_EQ(tiles().size(), 20U);
    // Portrait holds 4 columns by 5 rows. The 128 is half of 1024 - 768 and centres the upright
    // layout on the wide stage: x = 680, y = 719.
    EXPECT_EQ(tiles().back()->position(), (engine::Point{128 + 72 + 3 * 160, -128 + 79 + 4 * 192}));
}

TEST_F(MoreGamesScreenTest, TilesShowTheirPicturesAndMarksAndOpenTheirGames) {
    // The first run knows just this game. On the second start it therefore has an update, which
    // brings it onto the screen in the first place, and the other two are new.
    startWithGames(run, listed(OWN_ID));
    startWithGames(run, listed(OWN_ID, "2") + listed("lost") + listed("new"));
    // The shapes are extreme so that the fit shows: x = 30 lies beyond a picture 10 pixels wide,
    // and is blue only if the picture is made to fill the face.
    run.serve("https://assets.example/com.test.game.png", plain({10, 300}, BLUE));
    run.serve("https://assets.example/new.png", plain({300, 10}, BLUE));
    open();
    run.hear(*screen, {MorvaneMoreGamesSprite::CLOSE});
    EXPECT_TRUE(isSpinning(*tiles()[0]));
    run.settle();
    for (const auto* tile : tiles())
        EXPECT_FALSE(isSpinning(*tile));

    const platform::Picture picture = run.host.screenshot();
    const auto showsGame = [&](int tile, int x, int y) {
        return pixelAt(picture, 48 + 156 * tile + x, 68 + y) == BLUE;
    };
    EXPECT_TRUE(showsGame(0, 30, 40));
    EXPECT_FALSE(showsGame(0, 70, 130)) << "the update mark";
    EXPECT_FALSE(showsGame(1, 30, 40)) << "the new mark";
    EXPECT_TRUE(showsGame(1, 70, 130));
    EXPECT_FALSE(showsGame(2, 70, 80)) << "the plain face";

    // Tile 2 starts at x = 48 + 2 * 156 = 360, so this hits the game whose picture could not be
    // loaded.
    run.tap({430, 150});
    EXPECT_THAT(run.takeCalls(),
                ElementsAre("#moregames_show", "#moregames_click_lost", "openLink https://shop.example/lost"));
    run.tap({985, 40});
    EXPECT_THAT(run.events, ElementsAre("close_more_games_form"));
    EXPECT_EQ(gamesList().isNewGamesNotification(), 0U);
}

TEST_F(MoreGamesScreenTest, FillsOnceWhenTheListArrivesAndDropsLatePictures) {
    run.host.holdFile(GAMES_URL);
    run.host.holdFile("https://assets.example/a.png");
    run.serve("https://assets.example/a.png", plain({4, 4}));
    startWithGames(run, listed("a"));
    open();
    EXPECT_THAT(tiles(), IsEmpty());
    run.host.releaseFile(GAMES_URL);
    // Passes the one second pause between updates, so that the list loads again; the single tile
    // then shows that the screen was not filled twice.
    run.host.wait(2);
    addons().update();
    run.settle();
    ASSERT_EQ(tiles().size(), 1U);

    // Keeps the tile alive after it leaves the screen, so that it can still be looked at.
    const auto tile = engine::shared(tiles()[0]);
    tile->removeFromParent();
    run.host.releaseFile("https://assets.example/a.png");
    run.settle();
    EXPECT_TRUE(isSpinning(*tile)) << "a removed tile takes no picture";
}

TEST_F(MoreGamesScreenTest, TheBadgeAppearsOnItsTargetsCornerWhenNoticesAreDue) {
    startWithGames(run, listed("a"));
    const auto target = run.stage().addNew<engine::Quad>(100, 40);
    target->setPosition({200, 300});
    const auto badge = run.stage().addNew<MorvaneMoreGamesNatificatorImage>(target);
    EXPECT_FALSE(badge->visible);

    run.serve(GAMES_URL, "<games>" + listed("b") + "</games>");
    run.host.wait(1);
    addons().update();
    run.settle();
    EXPECT_TRUE(badge->visible);
    // The badge is centred on the target's top right corner: 200 + 100 = 300 across and 300 down.
    EXPECT_EQ(badge->bounds().center(), (engine::Point{300, 300}));

    badge->removeFromParent();
    const engine::TexturePtr last = badge->texture();
    addons().natificate();
    EXPECT_EQ(badge->texture(), last);
}

} // namespace
} // namespace framework
