/*
 * Checks the number, flag and character wrappers at their edges: zero, negative values, the limits
 * of int and a zero divisor. The methods that change a value are called in sequence on one object,
 * so each expectation there builds on the call before it.
 */
#include <gtest/gtest.h>

#include "foundation/text/Bool.h"
#include "foundation/text/Char.h"
#include "foundation/text/Int.h"

namespace {

TEST(Int, CountsAndPicksDigits)
{
    struct Case {
        int value;
        int digits;
    };
    // Zero counts as one digit and a minus sign as none. The lowest int is written as a
    // subtraction because 2147483648 does not fit in an int.
    const Case cases[] = {{0, 1},      {9, 1},           {10, 2},
                          {-12345, 5}, {2147483647, 10}, {-2147483647 - 1, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(c.digits, Int{c.value}.DigitCount());
    }
    // Starts at the fourth digit from the right and takes two: 2 and 3 of 12345.
    EXPECT_EQ(23, Int{12345}.Digits(4, 2));
    EXPECT_EQ(5, Int{12345}.Digits(1, 1));
    EXPECT_EQ(12345, Int{12345}.Digits(5, 5));
    EXPECT_EQ(1234567890, Int{1234567890}.Digits(10, 10));
}

TEST(Int, ProportionNeverDividesByZero)
{
    EXPECT_DOUBLE_EQ(0.0, Int{5}.Proportion(0, 100));
    EXPECT_DOUBLE_EQ(50.0, Int{3}.Proportion(6, 100));
    EXPECT_EQ("85.7", Int{6}.ProportionText(7, 100, 1, 1));
    EXPECT_EQ("5.0", Int{1}.ProportionText(20, 100, 1, 1));
    EXPECT_EQ("0.0", Int{1}.ProportionText(0, 100, 1, 1));
}

TEST(Int, TextFormsAndLimits)
{
    EXPECT_EQ("", Int{0}.ToStringOrEmpty());
    EXPECT_EQ("-3", Int{-3}.ToStringOrEmpty());
    EXPECT_EQ("なし", Int{0}.ToStringOr("なし"));
    EXPECT_EQ("007", Int{7}.ToStringWidth(3, true));
    Int n{4};
    n.RaiseTo(2);
    EXPECT_EQ(4, n.value);
    n.RaiseTo(9);
    EXPECT_EQ(9, n.value);
    // Leaves the smaller of the two arguments in n, replacing the 9; SetMax below leaves the
    // larger.
    n.SetMin(3, -1);
    EXPECT_EQ(-1, n.value);
    n.SetMax(3, -1);
    EXPECT_EQ(3, n.value);
    Bool flag;
    n.ToBool(flag);
    EXPECT_EQ(1, flag.value);
    EXPECT_EQ(5, Int{1005}.NodeIndex());
    EXPECT_EQ(0, Int{0}.RandomOneTo().value);
    EXPECT_EQ(1, Int{1}.RandomOneTo().value);
}

TEST(BoolAndChar, ReportFlagsAndDigits)
{
    Bool set{1};
    Bool cleared;
    EXPECT_EQ('1', set.ToDigitChar());
    EXPECT_EQ('0', cleared.ToChar());
    EXPECT_EQ(5, set.ChooseInt(5, 6));
    EXPECT_EQ("b", cleared.ChooseText("a", "b"));
    int out = 7;
    cleared.ToInt(out);
    EXPECT_EQ(0, out);
    // A nonzero number, even a negative one, is stored as 1.
    EXPECT_TRUE(cleared.FromInt(-3));
    EXPECT_EQ(1, cleared.value);
    EXPECT_TRUE(Char{'7'}.IsDigit());
    EXPECT_FALSE(Char{'a'}.IsDigit());
    EXPECT_FALSE(Char{'0'}.IsNotZeroChar());
    EXPECT_TRUE(Char{' '}.IsNotZeroChar());
}

}  // namespace
