/*
 * Checks the list of recently opened files, which is ordered from oldest to newest and limited to
 * twenty entries. Touch adds a path or moves its entry to the end, and returns the entry so that
 * the caller can set its row. Find gives a position counted from 1, or 0 for an unknown path. The
 * last test covers the saved text of one entry and of the whole list.
 */
#include <string>

#include <gtest/gtest.h>

#include "app/shell/RecentDataList.h"
#include "support/TestSupport.h"

TEST(RecentDataList, TheTwentyFirstFileDropsTheOldest)
{
    RecentDataList list;
    for (int i = 1; i <= 21; ++i) {
        list.Touch("/data/" + std::to_string(i) + ".ki5").current = i;
    }
    ASSERT_EQ(list.GetCount(), RecentDataList::kLimit);
    // After 21 files the first is gone and the rest have moved up by one: file 2 is at 1, file 21
    // at 20.
    EXPECT_EQ(list.Find("/data/1.ki5"), 0);
    EXPECT_EQ(list.Find("/data/2.ki5"), 1);
    EXPECT_EQ(list.Find("/data/21.ki5"), 20);
}

TEST(RecentDataList, ReopeningMovesTheEntryToTheEndAndCaseCounts)
{
    RecentDataList list;
    list.Touch("/data/A.ki5").current = 5;
    list.Touch("/data/b.ki5");
    RecentDataEntry& again = list.Touch("/data/A.ki5");
    // Touching a known path keeps its stored row; only its position changes, here from 1 to 2.
    EXPECT_EQ(again.current, 5);
    EXPECT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.Find("/data/A.ki5"), 2);
    list.Touch("/data/a.ki5");
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.Find("/data/a.ki5"), 3);
    EXPECT_EQ(list.Find("/data/B.ki5"), 0);
}

TEST(RecentDataList, EntryTexts)
{
    RecentDataEntry entry;
    entry.path = "/home/先生/詰碁.ki5";
    entry.filter = "ba1";
    entry.current = 12;
    entry.layout = "_c3x=1";
    RecentDataEntry back;
    back.FromText(entry.ToText());
    EXPECT_SJIS_EQ(entry.path, back.path);
    EXPECT_EQ(back.filter, entry.filter);
    EXPECT_EQ(back.current, 12);
    EXPECT_EQ(back.layout, entry.layout);

    // Empty texts and row 0 are not written; a text without an "n" restores row 1.
    RecentDataEntry bare;
    bare.path = "/x.ki5";
    EXPECT_EQ(bare.ToText(), "_f16/x.ki5");
    RecentDataEntry read;
    read.FromText(bare.ToText());
    EXPECT_EQ(read.current, 1);
    EXPECT_TRUE(read.filter.empty());

    RecentDataList list;
    EXPECT_EQ(list.ToText(), "");
    list.Touch("/x.ki5");
    list.Touch("/y.ki5").current = 3;
    // Each length is preceded by its number of digits: 210 is the two-digit length 10 of
    // _f16/x.ki5, and 214 the length 14, because in13 for row 3 adds four characters.
    EXPECT_EQ(list.ToText(), "__210_f16/x.ki5__214_f16/y.ki5in13");
}
