/*
 * Checks conversions between reals, integers and text at their edges.
 */
#include "engine/core/Numbers.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Numbers, RealsBecomeIntegersSafely) {
    // The fraction is cut towards zero, NaN becomes 0, and values out of range stop at the limits
    // of int.
    EXPECT_EQ(toInt(-2.9), -2);
    EXPECT_EQ(toInt(NOT_A_NUMBER), 0);
    EXPECT_EQ(toInt(1e30), std::numeric_limits<int>::max());
    EXPECT_EQ(toInt(-HUGE_VAL), std::numeric_limits<int>::min());
}

TEST(Numbers, OnlyDecimalTextIsANumber) {
    EXPECT_EQ(parseNumber(" -.5e1\n"), -5);
    // An exponent without digits is not consumed, so reading ends after 42.
    EXPECT_EQ(parseLeadingNumber("42e+abc"), 42);
    for (const char* text : {"", "-", ".", "1,5", "12px", "0x10", "nan", "1e999"})
        EXPECT_FALSE(parseNumber(text)) << text;
}

TEST(Numbers, TextIsTheShortestThatReadsBack) {
    EXPECT_EQ(numberToText(1500000), "1500000");
    EXPECT_EQ(numberToText(16.5), "16.5");
    EXPECT_EQ(numberToText(0.1 + 0.2), "0.30000000000000004");
}

} // namespace
} // namespace engine
