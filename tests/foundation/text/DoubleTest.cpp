/*
 * Pins the text forms of a Double and its fraction.
 */
#include <gtest/gtest.h>

#include "foundation/text/Double.h"

namespace {

TEST(Double, TextForms)
{
    // Cut toward zero, not rounded, which would give "-3".
    EXPECT_EQ("-2", Double{-2.7}.ToString(0));
    EXPECT_EQ("6.5", Double{6.5}.ToString(1));
    EXPECT_EQ("0.50", Double{0.5}.ToString(2));
    EXPECT_EQ("", Double{0.0}.ToStringOrEmpty(1));
    EXPECT_EQ("6.5", Double{6.5}.ToStringOrEmpty(1));
    EXPECT_EQ("0.125", Double{0.125}.ToStringTrimmed());
    // The fraction keeps the sign of its number.
    EXPECT_DOUBLE_EQ(-0.5, Double{-2.5}.Fraction());
    EXPECT_DOUBLE_EQ(0.25, Double{3.25}.Fraction());
}

}  // namespace
