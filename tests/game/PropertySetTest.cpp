/*
 * Fixes how a PropertySet turns its values into numbers, flags and text, what it answers for
 * absent keys, and how it wraps a shared record.
 */
#include "game/controller/events/GameEvents.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace game {
namespace {

TEST(PropertySet, GettersReadTheTextFormAndHaveDefaults) {
    const PropertySet set({{"real", 12.7}, {"text", " -42abc"}, {"wide", "4294967297"}, {"word", "true"}, {"one", 1}});
    EXPECT_EQ(set.GetInt("real"), 12);
    EXPECT_EQ(set.GetInt("text"), -42);
    // The number is 2^32 + 1, and wrapping to 32 bits leaves 1.
    EXPECT_EQ(set.GetInt("wide"), 1);
    EXPECT_EQ(set.GetInt("absent"), std::numeric_limits<int>::min());
    EXPECT_EQ(set.GetNumber("text"), -42);
    EXPECT_TRUE(std::isnan(set.GetNumber("word")));
    EXPECT_TRUE(set.GetBool("word"));
    // Only the text "true" counts as true, and the integer 1 reads as "1".
    EXPECT_FALSE(set.GetBool("one"));
    EXPECT_EQ(set.GetPropertyType("one"), PropertyType::Int);
    EXPECT_EQ(set.GetPropertyType("real"), PropertyType::Number);
    EXPECT_EQ(set.GetPropsRange({"one", "word", "absent"})->ToString(), R"({ "one":"1", "word":"true" })");
}

TEST(PropertySet, ANullIsAbsentYetListed) {
    PropertySet set({{"key", PropertyValue()}});
    set.ClearProperty("key");
    EXPECT_FALSE(set.ContainsProperty("key"));
    EXPECT_EQ(set.GetAllIDs().size(), 1U);
}

// The protected key replaces the contents wholesale, whether entries stand before or after it. The
// record is shared, not copied, so "late", added after construction, still shows.
TEST(PropertySet, TheProtectedKeySharesTheWholeRecord) {
    const auto record = std::make_shared<PropertyRecord>();
    const PropertySet set({{"dropped", 1}, {PropsIDs::ProtectedData, record}, {"ignored", 2}});
    (*record)["late"] = 3;
    EXPECT_EQ(set.ToString(), R"({ "late":"3" })");
    EXPECT_EQ(set.GetObject(PropsIDs::ProtectedData).as<PropertyRecord>(), record);
}

} // namespace
} // namespace game
