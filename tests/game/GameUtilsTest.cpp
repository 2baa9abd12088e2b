/*
 * Pins down the results of the GameUtils helpers that are easiest to get wrong: child order, box
 * overlap, removal of repeats, searches by class and merging of maps. Each test builds its own
 * small display tree or containers, so they share no state and can run in any order.
 */
#include "game/utils/GameUtils.h"

#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"

#include <gtest/gtest.h>

#include <map>

namespace game {
namespace {

TEST(GameUtils, TheBackIsJustAboveTheFirstChild) {
    engine::Sprite layer;
    const auto first = layer.addNew<engine::Sprite>();
    GameUtils::bringToBack(*first);
    EXPECT_EQ(layer.getChildIndex(first.get()), 0);
    layer.addNew<engine::Sprite>();
    layer.addNew<engine::Sprite>();
    // With three children, index 0 goes to another child and this one lands on 1.
    GameUtils::bringToBack(*first);
    EXPECT_EQ(layer.getChildIndex(first.get()), 1);
}

// The boxes share only the strip from 9 to 10. Shrinking a loses it and shrinking b does not, so
// the order of the arguments matters.
TEST(GameUtils, TheFirstBoxShrinksBeforeAHitTest) {
    const engine::Quad a(10, 10);
    engine::Quad b(10, 10);
    b.x = 9;
    EXPECT_FALSE(GameUtils::hitTestObjects(a, b));
    EXPECT_TRUE(GameUtils::hitTestObjects(b, a));
}

// The last copy of each value counts: 1, 3, 2 remain, and reversed they are 2, 3, 1.
TEST(GameUtils, RepeatsGoAndTheRestComesReversed) {
    EXPECT_EQ(GameUtils::getArrayWithoutSameElements<int>({1, 2, 1, 3, 2}), (std::vector{2, 3, 1}));
}

// The search upwards begins with the object itself, while the search in a container stops at its
// direct children: root does not find the quads inside branch.
TEST(GameUtils, SearchesByClassTakeTheNearestMatch) {
    engine::Sprite root;
    const auto branch = root.addNew<engine::Sprite>();
    const auto leaf = branch->addNew<engine::Quad>(1, 1);
    branch->addNew<engine::Quad>(1, 1);
    EXPECT_EQ(GameUtils::getParentObjectByClass<engine::Quad>(leaf.get()), leaf.get());
    EXPECT_EQ(GameUtils::getParentObjectByClass<engine::Sprite>(leaf.get()), branch.get());
    EXPECT_EQ(GameUtils::getParentObjectByClass<engine::Quad>(branch.get()), nullptr);
    EXPECT_EQ(GameUtils::getObjectInContainer<engine::Quad>(branch.get()), leaf.get());
    EXPECT_EQ(GameUtils::getObjectInContainer<engine::Quad>(&root), nullptr);
}

// A null map is skipped, and the later value of 'b', 3, replaces 2.
TEST(GameUtils, TheLastMapWinsAMerge) {
    using Map = std::map<char, int>;
    const Map first{{'a', 1}, {'b', 2}};
    const Map second{{'b', 3}};
    EXPECT_EQ(GameUtils::mergeObjects<Map>({&first, nullptr, &second}), (Map{{'a', 1}, {'b', 3}}));
}

} // namespace
} // namespace game
