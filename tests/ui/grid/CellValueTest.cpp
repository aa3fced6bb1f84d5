/*
 * Checks how a grid cell's value turns into text: its kind picks nothing, the stored text or the
 * number, and clearing it empties what it shows while the stored string stays.
 */
#include <gtest/gtest.h>

#include "support/TestSupport.h"
#include "ui/grid/CellValue.h"

namespace {

TEST(CellValue, ToTextByKind)
{
    struct Case {
        int kind;
        double number;
        std::string expected;
    };
    const Case cases[] = {
        {CellValue::kEmpty, 2.5, ""},         {CellValue::kText, 2.5, "黒番"},
        {CellValue::kNumber, 2.5, "2.5"},     {CellValue::kNumber, 3.0, "3"},
        {CellValue::kNumber, -0.25, "-0.25"}, {7, 12.0, "12"},  // any other kind is a number
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        CellValue value;
        // Text and number are both filled in each case, so the result shows that the kind alone
        // decides.
        value.text = "黒番";
        value.number = c.number;
        value.kind = c.kind;
        EXPECT_SJIS_EQ(c.expected, value.ToText());
    }
}

TEST(CellValue, ClearEmptiesButKeepsTheText)
{
    CellValue value;
    EXPECT_EQ(CellValue::kEmpty, value.kind);
    EXPECT_EQ("", value.ToText());
    value.SetText("abc");
    value.Clear();
    EXPECT_EQ("", value.ToText());
    EXPECT_EQ("abc", value.text);
}

}  // namespace
