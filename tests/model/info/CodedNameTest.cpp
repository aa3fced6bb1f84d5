/*
 * Checks how a name with a code in front is split and joined, how a link to another position is
 * read and shown, and which handicap stones a board size gets. Input that breaks a convention has
 * a defined outcome too: the whole text as name, a default link or an empty stone list.
 */
#include <gtest/gtest.h>

#include "model/info/CodedName.h"
#include "model/rules/HandicapPattern.h"
#include "model/rules/PositionLink.h"
#include "support/TestSupport.h"

TEST(CodedName, SplitsCodeAndName)
{
    struct Case {
        const char* text;
        const char* code;
        const char* name;
    } cases[] = {{"&12&AB", "12", "AB"}, {"&12AB", "", "&12AB"}, {"AB", "", "AB"},
                 {"&&AB", "", "AB"},     {"", "", ""},           {"&12&本因坊", "12", "本因坊"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_SJIS_EQ(c.code, CodedName::CodePart(c.text));
        EXPECT_SJIS_EQ(c.name, CodedName::NamePart(c.text));
    }
}

TEST(CodedName, ComposeLeavesBlankCodesOut)
{
    EXPECT_EQ("AB", CodedName::Compose("  ", "AB"));
    EXPECT_EQ("AB", CodedName::Compose("", "AB"));
    EXPECT_EQ("&7&AB", CodedName::Compose("7", "AB"));
}

TEST(PositionLink, LoadIgnoresSymmetryWithoutTarget)
{
    PositionLink link;
    // The digit after the key counts the characters that follow: `n212` gives 12, while `n0` holds
    // no digits and so no target.
    link.Load("in0ik3bb1");
    EXPECT_EQ(PositionLink(), link);
    link.Load("in212ik13bb1");
    EXPECT_EQ(12, link.target);
    EXPECT_EQ(3, link.symmetry);
    EXPECT_TRUE(link.colourSwap);
    link.Load("");
    EXPECT_EQ(PositionLink(), link);
}

TEST(PositionLink, TextMarksRotatedLinks)
{
    PositionLink link;
    link.target = 12;
    EXPECT_EQ("12", link.Text());
    link.colourSwap = true;
    EXPECT_EQ("12k", link.Text());
    link.colourSwap = false;
    link.symmetry = 5;
    EXPECT_EQ("12k", link.Text());
}

// Each stone is a pair of coordinates, with `a` for 10, so `g4` is 16 and 4. On 19x19, seven
// stones are the six plus the centre `aa`; eight drop the centre for `a4` and `ag`, and nine put
// it back.
TEST(HandicapPattern, GivesStandardPointsAndNothingElse)
{
    struct Case {
        int size, stones;
        const char* text;
    } cases[] = {{9, 2, "7337"},
                 {9, 5, "7337773355"},
                 {13, 4, "a44aaa44"},
                 {19, 2, "g44g"},
                 {19, 5, "g44ggg44aa"},
                 {19, 6, "g44ggg444aga"},
                 {19, 7, "g44ggg444agaaa"},
                 {19, 8, "g44ggg444agaa4ag"},
                 {19, 9, "g44ggg444agaa4agaa"},
                 {19, 1, ""},
                 {19, 10, ""},
                 {13, 6, ""},
                 {15, 2, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << "/" << c.stones);
        EXPECT_EQ(c.text, HandicapPattern::Get(c.size, c.stones).Text());
    }
}
