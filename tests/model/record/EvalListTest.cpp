/*
 * Checks the lists of evaluation labels that belong to each data kind, and the rules that convert
 * and compare their codes. Filling a list by kind decides which codes it knows; a lookup then
 * yields the item or, for a code the kind lacks, a default item with code 0. The same number can
 * thus be valid in one list and missing in another. The conversion and comparison rules likewise
 * use 0 for no answer, so callers have to treat 0 as no evaluation.
 */
#include <gtest/gtest.h>

#include "model/record/EvalList.h"
#include "model/rules/EvalCode.h"
#include "support/TestSupport.h"

namespace {

// Red lies in the lowest byte: 50, 170, 50 gives 50 + 43520 + 3276800 = 3320370.
constexpr uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b)
{
    return r | (g << 8) | (b << 16);
}

}  // namespace

TEST(EvalItem, TextZeroFillsTheCodeToThreeDigits)
{
    EvalItem bad;
    bad.Set(5, Color(), "悪手", "");
    EXPECT_SJIS_EQ("005:悪手", bad.Text());
    EvalItem success;
    success.Set(4001, Color(), "成功", "");
    EXPECT_SJIS_EQ("4001:成功", success.Text());
    EXPECT_SJIS_EQ("000:", EvalItem().Text());
    EvalItem none;
    none.Set(0, Color(), "", "(Null)");
    // With an empty label the alternative text is shown instead.
    EXPECT_SJIS_EQ("(Null)", none.LabelText());
}

// Code 3 exists on the scale of kind 9, where its label is empty on purpose, but not on that of
// kind 0. An empty label therefore does not prove that a code is missing; the returned item's code
// does.
TEST(EvalList, MoveScaleDependsOnTheDataKind)
{
    EvalList fiveStep;
    fiveStep.FillMoveEvaluations(9);
    const EvalItem& normal = fiveStep.ItemByCode(3);
    EXPECT_EQ(3, normal.code);
    EXPECT_SJIS_EQ("", normal.label);
    EXPECT_EQ(Rgb(50, 170, 50), normal.colour.value);
    EXPECT_SJIS_EQ("最善手", fiveStep.ItemByCode(1).label);
    EXPECT_EQ(6, fiveStep.Count());

    EvalList tenStep;
    tenStep.FillMoveEvaluations(0);
    const EvalItem& missing = tenStep.ItemByCode(3);
    EXPECT_EQ(0, missing.code);
    EXPECT_EQ(0u, missing.colour.value);
    EXPECT_SJIS_EQ("", missing.LabelText());
    EXPECT_EQ(10, tenStep.Count());
    EXPECT_SJIS_EQ("最善手(この一手)", tenStep.ItemByCode(90).label);
    EXPECT_EQ(Rgb(255, 0, 255), tenStep.ItemByCode(250).colour.value);
}

TEST(EvalList, PositionListsHoldTheirKindsLabelsInOrder)
{
    struct Case {
        int kind;
        int count;
        int index;
        int code;
        const char* label;
    };
    const Case cases[] = {
        {0, 13, 9, 200, " "},
        {2, 13, 12, 230, "コウ材次第  "},
        {21, 8, 8, 2112, "コウダテ次第"},
        {4, 6, 2, 4001, "成功"},
        {31, 6, 6, 4005, "大失敗"},
        {5, 6, 3, 5002, "黒有利なコウ"},
        {6, 18, 7, 30, "コウ(2手ﾖｾｺｳ-白有利"},
        {61, 15, 8, 6140, "黒有利(1手ﾖｾｺｳ･2段ｺｳ)"},
        {62, 15, 14, 6285, "白死(曲４目)"},
        {63, 6, 6, 6305, "無条件死"},
        {7, 4, 3, 90, "白死"},
        {9, 6, 5, 4, "白良し"},
        {1, 0, 0, 0, ""},
        {8, 0, 0, 0, ""},
        {99, 0, 0, 0, ""},
    };
    // An index may equal the count, as 2112 does at index 8 of a list counting 8, so a loop that
    // stops below `Count()` misses the last item. Kinds 1, 8 and 99 leave the list empty, and the
    // lookup then gives index 0 and code 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EvalList list;
        list.FillPositionEvaluations(c.kind);
        EXPECT_EQ(c.count, list.Count());
        EXPECT_EQ(c.index, list.IndexOfCode(c.code));
        EXPECT_SJIS_EQ(c.label, list.ItemByCode(c.code).label);
        EXPECT_EQ(0u, list.ItemByCode(c.code).colour.value);
    }
}

TEST(EvalList, EmptyPositionListYieldsTheDefaultItem)
{
    EvalList list;
    list.FillPositionEvaluations(8);
    EXPECT_EQ(0, list.IndexOfCode(10));
    EXPECT_EQ(0, list.ItemByCode(10).code);
    EXPECT_SJIS_EQ("", list.ItemByCode(0).alternative);
}

TEST(EvalList, DefaultCodeIsSetOnlyByKindsZeroAndTwo)
{
    EvalList list;
    list.FillPositionEvaluations(0);
    EXPECT_EQ(210, list.defaultCode);
    // Filling with kind 9 leaves the default code alone, so a reused list still carries 210 from
    // kind 0, while a fresh one has 0.
    list.FillPositionEvaluations(9);
    EXPECT_EQ(210, list.defaultCode);
    EvalList fresh;
    fresh.FillPositionEvaluations(9);
    EXPECT_EQ(0, fresh.defaultCode);
}

TEST(EvalLists, FillForTypeFillsAllThreeLists)
{
    EvalLists lists;
    // One call sets all three lists; the move list gets the scale on which 5 is the bad move.
    lists.FillForType(62);
    EXPECT_EQ(3, lists.setTypes.Count());
    EXPECT_SJIS_EQ("定　型", lists.setTypes.ItemByCode(2).label);
    EXPECT_SJIS_EQ("白死", lists.positionEvaluations.ItemByCode(6290).label);
    EXPECT_SJIS_EQ("悪手", lists.moveEvaluations.ItemByCode(5).label);
}

TEST(EvalCode, ConversionsBetweenKinds)
{
    const int kind6[] = {10, 13, 15, 20, 25, 30, 40, 45, 50, 55, 60, 70, 75, 80, 85, 90, 0, 250};
    const int kind62[] = {6210, 6213, 6215, 6220, 6225, 6230, 6240, 6245, 0,
                          6255, 6260, 6270, 6225, 6290, 6290, 6290, 0,    0};
    // The loop runs by the length of the first array, so the second must have an entry for each of
    // its codes. Many codes just gain 6200, as 45 gives 6245, but 80, 85 and 90 all become 6290,
    // and 50 has no counterpart and gives 0.
    for (size_t i = 0; i < std::size(kind6); ++i) {
        SCOPED_TRACE(kind6[i]);
        EXPECT_EQ(kind62[i], EvalCode::WhiteLifeDeathCode(kind6[i]));
    }
    // Swapping exchanges the two ends of the scale; 6240 has no mirror code and gives 0.
    EXPECT_EQ(6290, EvalCode::SwapLifeDeath(6210));
    EXPECT_EQ(6210, EvalCode::SwapLifeDeath(6290));
    EXPECT_EQ(0, EvalCode::SwapLifeDeath(6240));
    const int tenStep[] = {10, 40, 70, 80, 90, 0, 50, 210};
    const int fiveStep[] = {5, 4, 3, 3, 1, 0, 0, 0};
    for (size_t i = 0; i < std::size(tenStep); ++i) {
        SCOPED_TRACE(tenStep[i]);
        EXPECT_EQ(fiveStep[i], EvalCode::ToFiveStepMoveCode(tenStep[i]));
    }
}

// A running value of 0 means nothing has been compared yet, so the new value is taken, even for
// kind 0, which has no order. Which code is better depends on the kind: with 2 and 4 in kind 9
// Black takes 2 and White 4, but in kind 62 Black takes the higher 6290 and White 6210. Kinds
// without an order give 0 once both values are set, as 31 does for 4001 and 4002.
TEST(EvalMinMax, CombinePicksTheBetterCodeForTheSideToMove)
{
    struct Case {
        int kind;
        bool black;
        int running;
        int value;
        int expected;
    };
    const Case cases[] = {
        {9, true, 0, 4, 4},
        {9, true, 2, 4, 2},
        {9, false, 2, 4, 4},
        {21, true, 2105, 2101, 2101},
        {61, false, 6110, 6190, 6190},
        {62, true, 6210, 6290, 6290},
        {62, false, 6210, 6290, 6210},
        {6, true, 10, 90, 90},
        {31, true, 4001, 4002, 0},
        {63, true, 6301, 6302, 0},
        {0, true, 10, 90, 0},
        {0, true, 0, 90, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.black << " " << c.running);
        EXPECT_EQ(c.expected, EvalMinMax::Combine(c.kind, c.black, c.running, c.value));
    }
}
