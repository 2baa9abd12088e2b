/*
 * Buys upgrades with a slot of known gold and checks the line on the screen, the gold and the
 * save. Shopper writes the slot, picks it and opens the shop, in that order, so that the game
 * starts from the prepared gold.
 */
#include "play/screens/Visitor.h"

namespace test {
namespace {

constexpr const char* BASE_LIFE = "UpgradeLine_lvlLife_TowerBase";
constexpr const char* BASE_AMOUNT = "UpgradeLine_lvlAmount_TowerBase";

struct Shopper : Visitor {
    explicit Shopper(int gold) {
        prepare("Slot1", slotAt(1, gold));
        pickSlot();
        go("Button_Upgrades", "FormUpgrades");
    }

    static std::string price(const char* line) { return inside<engine::TextField>(line, "tf").text(); }
    static bool isGrey(const char* line) { return inside(line, "Button_Upgrade").filter() != nullptr; }
};

TEST(Shop, SellsWhatTheGoldCoversAndSavesOnlyOnClosing) {
    Shopper player(2600);
    EXPECT_EQ(player.text("tfAmount_TowerBase"), "8");

    player.tap(player.buyButton(BASE_AMOUNT));
    EXPECT_EQ(player.text("tfAmount_TowerBase"), "9");
    // The first step took 2000 of the 2600. The remaining 600 do not cover 4000, so this line
    // turns grey, but they do cover the 500 of the other.
    EXPECT_EQ(player.price(BASE_AMOUNT), "4000");
    EXPECT_TRUE(player.inside(BASE_AMOUNT, "upBox1").visible);
    EXPECT_FALSE(player.inside(BASE_AMOUNT, "upBox2").visible);
    EXPECT_TRUE(player.isGrey(BASE_AMOUNT));
    EXPECT_FALSE(player.isGrey(BASE_LIFE));
    EXPECT_GT(player.number("tfCash"), 600) << "the text rolls down";

    // A press on the grey button must take nothing, so the text settles at 600.
    player.tap(player.buyButton(BASE_AMOUNT));
    player.wait(1);
    EXPECT_EQ(player.text("tfCash"), "600");
    EXPECT_EQ(player.saved("Slot1")["gold"], 2600);

    player.press("Button_Close");
    EXPECT_EQ(player.saved("Slot1")["gold"], 600);
    EXPECT_EQ(player.saved("Slot1")["towUpLvls"]["TowerBase"], Json({{"lvlLife", 0}, {"lvlAmount", 1}}));
}

TEST(Shop, AFullLineHasNoPriceAndSellsNothing) {
    Shopper player(10000);
    // Seven presses are more than the line can take: it stops after 7500 of the 10000, with its
    // fifth box showing.
    for (int press = 0; press < 7; ++press)
        player.tap(player.buyButton(BASE_LIFE));
    EXPECT_EQ(player.state().gold, 2500);
    EXPECT_EQ(player.price(BASE_LIFE), "");

    player.go("Button_Close", "FormMap");
    player.go("Button_Upgrades", "FormUpgrades");
    EXPECT_EQ(player.price(BASE_LIFE), "");
    EXPECT_TRUE(player.isGrey(BASE_LIFE));
    EXPECT_TRUE(player.inside(BASE_LIFE, "upBox5").visible);
}

} // namespace
} // namespace test
