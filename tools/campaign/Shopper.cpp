/*
 * Spends gold on tower upgrades through the game's own shop screen. A fixed wish list gives each
 * upgrade a worth; those that have a price and belong to a known tower become offers, ranked by
 * worth for the gold. Prices and gold come from the game's model, but a purchase is a tap on the
 * button drawn on the screen. The ranking is made anew after each purchase, so the next choice
 * sees the prices and gold that the last one left.
 */
#include "campaign/Shopper.h"

#include "engine/display/DisplayObject.h"
#include "game/controller/managers/ResourcesManager.h"
#include "game/model/GameProxy.h"
#include "game/model/TowersProxy.h"
#include "game/view/components/UpgradeLine.h"

#include <algorithm>
#include <array>
#include <optional>

namespace campaign {
namespace {

using namespace game::GameIDs;
using game::UpgradeKey;

struct Wish {
    std::string_view tower;
    UpgradeKey upgrade;
    /// Only in proportion to the others.
    double worth;
};

constexpr auto MORE = UpgradeKey::UPGRADE_LVL_AMOUNT;
constexpr auto STRONGER = UpgradeKey::UPGRADE_LVL_LIFE;

constexpr std::array WISHES{
    Wish{TOWER_BASE, MORE, 24},      Wish{TOWER_BASE, STRONGER, 3},    Wish{TOWER_WALL, MORE, 4},
    Wish{TOWER_WALL, STRONGER, 2},   Wish{TOWER_RIFLES, MORE, 9},      Wish{TOWER_RIFLES, STRONGER, 1.5},
    Wish{TOWER_ARCHERY, MORE, 7},    Wish{TOWER_ARCHERY, STRONGER, 1}, Wish{TOWER_CANNON, MORE, 10},
    Wish{TOWER_CANNON, STRONGER, 1}, Wish{TOWER_BALLISTA, MORE, 9},    Wish{TOWER_BALLISTA, STRONGER, 1},
    Wish{TOWER_DRAGON, MORE, 8},     Wish{TOWER_DRAGON, STRONGER, 1},
};

struct Offer {
    Wish wish;
    int price = 0;
};

/// The tower has been on the panel in a level that the player has won.
bool isKnown(std::string_view tower) {
    const auto& game = engine::proxy<game::GameProxy>();
    return tower == TOWER_BASE || std::ranges::any_of(game.objLevelsStates, [&](const auto& entry) {
               const auto& [level, record] = entry;
               return record.stLen > 0 && std::ranges::count(game.arrLevels.at(level).availableTowers, tower) > 0;
           });
}

/// The best buy first.
std::vector<Offer> offers() {
    std::vector<Offer> list;
    for (const Wish& wish : WISHES) {
        const auto price = engine::proxy<game::TowersProxy>().getTowerUpgradeCostByType(wish.tower, wish.upgrade, 1);
        if (price && isKnown(wish.tower)) list.push_back({wish, engine::toInt(*price)});
    }
    // At prices of 240 and 50, more bases (24 / 240 = 0.1) come before more walls (4 / 50 = 0.08).
    // Equal ratios keep the order of the wish list.
    std::ranges::stable_sort(list, std::greater{}, [](const Offer& offer) { return offer.wish.worth / offer.price; });
    return list;
}

std::optional<Offer> nextPurchase(bool settleForLess) {
    for (const Offer& offer : offers()) {
        if (game::ResourcesManager::getInstance().isEnoughResourceForCost(offer.price)) return offer;
        // Unless it may settle, a best offer that is too dear ends the search, and the gold is
        // saved for it.
        if (!settleForLess) break;
    }
    return std::nullopt;
}

playtest::Point buttonFor(const Wish& wish) {
    const game::UpgradeLine* line = nullptr;
    std::optional<playtest::Point> center;
    // A line is visited just before its own button.
    playtest::forEachVisible([&](const engine::DisplayObject& object) {
        // Buttons do not say what they upgrade, so each is matched by the line last seen before
        // it.
        if (const auto* next = dynamic_cast<const game::UpgradeLine*>(&object)) line = next;
        if (object.name == "Button_Upgrade" && line->towerId() == wish.tower && line->upgradeType() == wish.upgrade)
            center = object.getBounds(nullptr).center();
    });
    // Throws if no visible button belongs to the wish.
    return center.value();
}

} // namespace

int Shopper::shop(playtest::Player& player, bool spendAll) {
    constexpr double SECONDS_BETWEEN_PURCHASES = 1.5;
    // Only the first purchase may settle because the last visit was fruitless. Later ones in the
    // same visit settle only under `spendAll`. With nothing to buy, the player stays on the map.
    auto offer = nextPurchase(spendAll || !_boughtLastTime);
    _boughtLastTime = offer.has_value();
    if (!offer) return 0;

    const auto& resources = game::ResourcesManager::getInstance();
    const int goldBefore = resources.getCurrentGold();
    player.press("Button_Upgrades");
    player.awaitForm("FormUpgrades");
    for (; offer; offer = nextPurchase(spendAll)) {
        const int gold = resources.getCurrentGold();
        player.tap(buttonFor(offer->wish));
        player.wait(SECONDS_BETWEEN_PURCHASES);
        // Without this, a tap that buys nothing would leave the same offer on top, and the loop
        // would repeat it forever.
        if (resources.getCurrentGold() == gold) throw std::runtime_error("the shop did not sell");
    }
    player.press("Button_Close");
    player.awaitForm("FormMap");
    return goldBefore - resources.getCurrentGold();
}

} // namespace campaign
