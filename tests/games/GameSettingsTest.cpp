/*
 * Checks how the settings of one problem game, and a list of them, are turned into text and read
 * back. The writer leaves out zeros and empty texts, while the reader sets whatever is missing to
 * zero, so most of the tests go through both directions and compare whole entries. Blank text is
 * the exception: it gives the defaults. The remaining tests cover growing and indexing the list,
 * and which file keys are accepted as file names.
 */
#include <string>

#include <gtest/gtest.h>

#include "app/shell/GameSettings.h"
#include "app/shell/GameSettingsList.h"
#include "support/TestSupport.h"

namespace {

GameSettings Defaults()
{
    GameSettings s;
    s.SetDefaults();
    return s;
}

}  // namespace

TEST(GameSettingsText, BlankTextGivesTheDefaultsAndKeepsTextsAndCount)
{
    for (const char* text : {"", "   "}) {
        SCOPED_TRACE(text);
        // The title and count are set before the read, because a blank text resets the other
        // fields to their defaults but must leave these two alone.
        GameSettings s;
        s.title = "kept";
        s.problemCount = 7;
        s.FromText(text);
        GameSettings expected = Defaults();
        expected.title = "kept";
        expected.problemCount = 7;
        EXPECT_EQ(expected, s);
        EXPECT_EQ(s.randomOrder, 1);
        EXPECT_EQ(s.showStones, 1);
        EXPECT_EQ(s.penaltySeconds, 120);
        EXPECT_EQ(s.movesAsked, 1);
        EXPECT_EQ(s.computerReplies, 1);
        EXPECT_EQ(s.recordRanking, 1);
    }
}

TEST(GameSettingsText, AKeyThatIsMissingReadsAsZeroNotAsTheDefault)
{
    GameSettings written = Defaults();
    written.recordRanking = 0;
    written.buttonText = "練習";
    const std::string text = written.ToText();
    EXPECT_EQ(text.find("bw"), std::string::npos);

    // Reading starts from the defaults, where recordRanking is 1, so the 0 below can only come
    // from the missing key.
    GameSettings read = Defaults();
    read.FromText(text);
    EXPECT_EQ(read.recordRanking, 0);
    EXPECT_EQ(read, written);
    // A text with the title alone gives 0 and clear flags for everything else.
    GameSettings sparse = Defaults();
    sparse.FromText("_c13abc");
    EXPECT_EQ(sparse.title, "abc");
    EXPECT_EQ(sparse.randomOrder, 0);
    EXPECT_EQ(sparse.penaltySeconds, 0);
    EXPECT_EQ(sparse.movesAsked, 0);
}

TEST(GameSettingsText, ZerosAndEmptyTextsAreNotWritten)
{
    GameSettings empty;
    EXPECT_EQ(empty.ToText(), "");
    GameSettings read;
    read.FromText(empty.ToText());
    // An entry of nothing but zeros does not survive the round trip: it is written as blank text,
    // and blank text reads as the defaults.
    EXPECT_EQ(read, Defaults());

    GameSettings s = Defaults();
    s.penaltySeconds = 0;
    s.allowedWrong = 0;
    const std::string text = s.ToText();
    EXPECT_EQ(text.find("ij"), std::string::npos);
    EXPECT_EQ(text.find("ik"), std::string::npos);
    // Every field by its key, in the order of the keys.
    GameSettings full = Defaults();
    full.buttonText = "B";
    full.description = "D";
    full.title = "T";
    full.fileKey = "User1";
    full.problemCount = 12;
    full.allowedWrong = 3;
    full.completedComment = "S";
    full.notCompletedComment = "U";
    full.keepWrongAnswers = 1;
    // A text has its key, the number of digits in its length, the length and the characters:
    // "_d15User1" is one digit, 5, "User1". A number has its digit count and its digits: "if212"
    // is 12. A flag that is set is followed by 1.
    EXPECT_EQ(full.ToText(),
              "_a11B_b11D_c11T_d15User1if212bg1bi1ij3120ik13il11bm1_s11S_t11Ubw1bv1");
    GameSettings back;
    back.FromText(full.ToText());
    EXPECT_EQ(back, full);
}

TEST(GameSettingsText, AHandEditedPenaltyBeyondThirtyTwoBitsIsHeldAtTheLimit)
{
    GameSettings s;
    // The value comes as a text under the key j: two digits of length, 10, then ten nines.
    s.FromText("_j2109999999999");
    EXPECT_EQ(s.penaltySeconds, 2147483647);
}

TEST(GameSettingsList, GrowthGivesTheDefaultsAndNoProblems)
{
    GameSettingsList list;
    list.GrowTo(2);
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list[2], Defaults());
    EXPECT_EQ(list[2].problemCount, 0);
    list[1].buttonText = "one";
    // Growing to a smaller count removes nothing, so entry 1 keeps its text.
    list.GrowTo(1);
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list[1].buttonText, "one");
    // Outside the list: the default entry, blank.
    EXPECT_TRUE(list[3].buttonText.empty());

    GameSettingsList read;
    read.FromText(list.ToText());
    ASSERT_EQ(read.GetCount(), 2);
    EXPECT_EQ(read[1], list[1]);
    EXPECT_EQ(read[2], list[2]);
}

TEST(GameSettings, FileKeysThatCouldLeaveTheGameFolderAreNotSafe)
{
    EXPECT_TRUE(GameSettings::IsSafeFileKey("User1"));
    EXPECT_TRUE(GameSettings::IsSafeFileKey("a.b"));
    EXPECT_FALSE(GameSettings::IsSafeFileKey("../x"));
    EXPECT_FALSE(GameSettings::IsSafeFileKey("a/b"));
    EXPECT_FALSE(GameSettings::IsSafeFileKey(".hidden"));
}
