#include "game/utils/GameUtils.h"

#include <gtest/gtest.h>

#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"

namespace game {
namespace {

TEST(GameUtils, TheBackIsJustAboveTheFirstChild) {
    engine::Sprite layer;
    const auto first = layer.addNew<engine::Sprite>();
    GameUtils::bringToBack(*first);
    EXPECT_EQ(layer.getChildIndex(first.get()), 0);
    layer.addNew<engine::Sprite>();
    layer.addNew<engine::Sprite>();
    GameUtils::bringToBack(*first);
    EXPECT_EQ(layer.getChildIndex(first.get()), 1);
}

TEST(GameUtils, TheFirstBoxShrinksBeforeAHitTest) {
    const engine::Quad a(10, 10);
    engine::Quad b(10, 10);
    b.x = 9;
    EXPECT_FALSE(GameUtils::hitTestObjects(a, b));
    EXPECT_TRUE(GameUtils::hitTestObjects(b, a));
}

TEST(GameUtils, RepeatsGoAndTheRestComesReversed) {
    EXPECT_EQ(GameUtils::getArrayWithoutSameElements<int>({1, 2, 1, 3, 2}), (std::vector{2, 3, 1}));
}

} // namespace
} // namespace game
