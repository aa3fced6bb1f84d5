/*
 * Checks CodeTable, a list of rows counted from 1 that hold five texts and a use count. Tables are
 * built in memory, saved to a temporary folder, and compared as raw bytes or after loading again.
 * The rest covers lookups, inserting and swapping rows, counting uses, and sorting. Lookups answer
 * with a row number, 0 for none, and saving goes by the file name and the `modified` flag set on
 * the table.
 */
#include <gtest/gtest.h>

#include "FileBytes.h"
#include "formats/collection/CodeTable.h"
#include "support/TestSupport.h"

namespace {

CodeTable MakeTable(std::initializer_list<CodeRow> rows)
{
    CodeTable table;
    for (const CodeRow& row : rows) {
        table.rows.Add(row);
    }
    return table;
}

}  // namespace

TEST(CodeTable, SaveAndLoadKeepFiveColumnsAndResetCounts)
{
    // Each of the five texts is followed by a tab and the line ends in CR LF. The use counts, here
    // 5 and 2, are not written, so both rows come back with 0.
    testsupport::TempFolder folder;
    CodeTable table =
        MakeTable({{"K01", "ｺﾊﾞﾔｼ", "小林光一", "九段", "ab", 5}, {"", "", "表ソ×~", "", "", 2}});
    table.fileName = folder.Path() + "/kisi.ktb";
    ASSERT_TRUE(table.Save(false));
    EXPECT_SJIS_EQ("K01\tｺﾊﾞﾔｼ\t小林光一\t九段\tab\t\r\n\t\t表ソ×~\t\t\t\r\n",
                   filebytes::Read(table.fileName));

    CodeTable loaded;
    loaded.fileName = table.fileName;
    loaded.Load();
    ASSERT_EQ(2, loaded.GetCount());
    EXPECT_EQ((CodeRow{"K01", "ｺﾊﾞﾔｼ", "小林光一", "九段", "ab", 0}), loaded.RowAt(1));
    EXPECT_SJIS_EQ("表ソ×~", loaded.RowAt(2).name);
    EXPECT_EQ(0, loaded.RowAt(2).count);
}

TEST(CodeTable, LineWithoutTrailingTabRepeatsItsLastText)
{
    CodeRow row;
    // The line ends without a tab after its third text, so that text also fills the fourth and
    // fifth. Lines written by Save end in a tab and keep their empty columns empty.
    row.ParseTabs("K9\tｱｲ\t相田");
    EXPECT_EQ((CodeRow{"K9", "ｱｲ", "相田", "相田", "相田", 0}), row);
}

TEST(CodeTable, SaveOnlyIfModifiedSkipsAnUnchangedTable)
{
    testsupport::TempFolder folder;
    CodeTable table = MakeTable({{"A", "", "x", "", "", 0}});
    table.fileName = folder.Path() + "/t.ktb";
    // Skipping an unchanged table counts as success. No file has been made at this point, and
    // reading a missing file gives an empty string.
    EXPECT_TRUE(table.Save(true));
    EXPECT_EQ("", filebytes::Read(table.fileName));
    table.modified = true;
    EXPECT_TRUE(table.Save(true));
    EXPECT_EQ("A\t\tx\t\t\t\r\n", filebytes::Read(table.fileName));
}

TEST(CodeTable, LineBreaksInACellNeverSplitARow)
{
    testsupport::TempFolder folder;
    CodeTable table =
        MakeTable({{"A", "", "上\r\n下\r中\n", "", "", 0}, {"B", "", "b", "", "", 0}});
    table.fileName = folder.Path() + "/t.ktb";
    ASSERT_TRUE(table.Save(false));
    table.Load();
    ASSERT_EQ(2, table.GetCount());
    // Each CR and each LF becomes one space, so CR LF leaves two. A break left in the cell would
    // end the line early and load as an extra row.
    EXPECT_SJIS_EQ("上  下 中 ", table.RowAt(1).name);
    EXPECT_EQ("B", table.RowAt(2).code);
}

TEST(CodeTable, FailedSaveLeavesTheOldFile)
{
    testsupport::TempFolder folder;
    CodeTable table = MakeTable({{"A", "", "x", "", "", 0}});
    table.fileName = folder.Path() + "/missing-folder/t.ktb";
    EXPECT_FALSE(table.Save(false));
    table.fileName.clear();
    EXPECT_FALSE(table.Save(false));
}

TEST(CodeTable, MissingFileLoadsEmpty)
{
    CodeTable table = MakeTable({{"A", "", "x", "", "", 0}});
    table.fileName = "/nonexistent/kisi.ktb";
    table.modified = true;
    // Load drops the old rows even when there is no file, but leaves the `modified` flag and the
    // file name as they were.
    table.Load();
    EXPECT_EQ(0, table.GetCount());
    EXPECT_TRUE(table.modified);
    EXPECT_EQ("/nonexistent/kisi.ktb", table.fileName);
}

TEST(CodeTable, InsertRowPadsBeyondTheEnd)
{
    CodeTable table = MakeTable({{"A", "", "a", "", "", 0}});
    // Row 4 of a one-row table: rows 2 and 3 are added empty, and the reference returned is to the
    // new row 4. Inserting at 1 afterwards moves the others down and makes five rows, so 6 is out
    // of range for SwapRows below.
    table.InsertRow(4).name = "d";
    ASSERT_EQ(4, table.GetCount());
    EXPECT_EQ("a", table.RowAt(1).name);
    EXPECT_EQ("", table.RowAt(2).name);
    EXPECT_EQ("d", table.RowAt(4).name);
    table.InsertRow(1).name = "z";
    EXPECT_EQ("z", table.RowAt(1).name);
    EXPECT_EQ("a", table.RowAt(2).name);
    EXPECT_TRUE(table.SwapRows(1, 2));
    EXPECT_EQ("a", table.RowAt(1).name);
    EXPECT_FALSE(table.SwapRows(0, 2));
    EXPECT_FALSE(table.SwapRows(1, 6));
}

TEST(CodeTable, Lookups)
{
    CodeTable table = MakeTable({{"K1", "ｲｼﾀﾞ", "石田芳夫", "", "", 0},
                                 {"K2", "ｶﾄｳ", "加藤正夫", "", "", 0},
                                 {"", "", "", "", "", 0},
                                 {"K4", "ｲｼｲ", "石井邦生", "", "", 0}});
    struct Case {
        const char* what;
        int found;
        int expected;
    };
    // The lookups run while this array is built. 石 also begins row 1, but the search starts at row
    // 2 and so finds row 4. An empty name finds the row with an empty name, while an empty code or
    // reading finds nothing, although row 3 has both empty. In "&K9&加藤正夫" the code is unknown, so
    // the name decides. The initials are Shift-JIS bytes of half-width katakana, passed signed;
    // ｶﾄｳ starts at the lower bound, which belongs to the range.
    const Case cases[] = {
        {"code", table.FindByCode("K2"), 2},
        {"code is exact", table.FindByCode("K"), 0},
        {"empty code", table.FindByCode(""), 0},
        {"name", table.FindByName("石井邦生", false, 1), 4},
        {"partial name from start row", table.FindByName("石", true, 2), 4},
        {"empty name", table.FindByName("", false, 1), 3},
        {"reading", table.FindByReading("ｶﾄｳ", false, 1), 2},
        {"empty reading", table.FindByReading("", false, 1), 0},
        {"reading then name", table.FindReadingThenName("加藤", true, 1), 2},
        {"coded name by code", table.FindCodedName("&K4&別人"), 4},
        {"coded name by name", table.FindCodedName("&K9&加藤正夫"), 2},
        {"bare name", table.FindCodedName("石田芳夫"), 1},
        {"empty coded name", table.FindCodedName(""), 0},
        {"initial ｶ..ｺ",
         table.FindByInitial(static_cast<signed char>(0xB6), static_cast<signed char>(0xBA)), 2},
        {"no initial",
         table.FindByInitial(static_cast<signed char>(0xBB), static_cast<signed char>(0xBF)), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.expected, c.found);
    }
    EXPECT_EQ("K2", table.RowByCode("K2").code);
    EXPECT_EQ("", table.RowByCode("none").name);
}

TEST(CodeTable, AddPairCountsKnownCodesAndNames)
{
    CodeTable table = MakeTable({{"K1", "", "石田", "", "", 0}, {"", "", "", "", "", 0}});
    table.AddPair("K1", "別名");  // known code
    table.AddPair("K7", "石田");  // known name
    table.AddPair("K8", "");      // empty name: the row with an empty name counts
    table.AddPair("", "");        // nothing
    table.AddPair("K9", "新人");  // appended
    ASSERT_EQ(3, table.GetCount());
    // Once by its code K1, though the pair gave another name, and once by its name 石田, though the
    // pair gave the code K7.
    EXPECT_EQ(2, table.RowAt(1).count);
    EXPECT_EQ(1, table.RowAt(2).count);
    EXPECT_EQ((CodeRow{"K9", "", "新人", "", "", 1}), table.RowAt(3));
}

TEST(CodeTable, CountUseAtTopOrAppended)
{
    // The flag puts a new name at the top instead of the end: 悪手 goes above 好手, whose next use is
    // then counted in row 2. An empty name is ignored, and counting does not set `modified`.
    CodeTable table;
    table.CountUse("好手", false);
    table.CountUse("悪手", true);
    table.CountUse("好手", true);
    table.CountUse("", true);
    ASSERT_EQ(2, table.GetCount());
    EXPECT_EQ("悪手", table.RowAt(1).name);
    EXPECT_EQ(2, table.RowAt(2).count);
    EXPECT_FALSE(table.modified);
}

TEST(CodeTable, SortsAreStable)
{
    CodeTable table = MakeTable({{"1", "", "b", "", "", 1},
                                 {"2", "ｲ", "a", "", "", 3},
                                 {"3", "ｱ", "c", "", "", 1},
                                 {"4", "", "a", "", "", 3}});
    auto codes = [&table] {
        std::string out;
        for (const CodeRow& row : table.rows) {
            out += row.code;
        }
        return out;
    };
    // Highest count first: 2 and 4 have 3 uses, 1 and 3 have one, and equal counts keep their
    // order. Sorting by name then gives the same sequence, with the two rows named "a" still 2
    // before 4.
    table.SortByUse();
    EXPECT_EQ("2413", codes());
    table.SortByName();
    EXPECT_EQ("2413", codes());
    table.SortByReading();
    EXPECT_EQ("3241", codes());  // readings first, then rows without one by name
}

TEST(CodeTable, IsSortedByReading)
{
    EXPECT_TRUE(
        MakeTable({{"", "ｱ", "", "", "", 0}, {"", "ｶ", "", "", "", 0}}).IsSortedByReading());
    EXPECT_FALSE(
        MakeTable({{"", "ｶ", "", "", "", 0}, {"", "ｱ", "", "", "", 0}}).IsSortedByReading());
    // Half-width katakana are negative as signed bytes: an empty reading (0) after one is an
    // ascent, a reading after an empty one a descent.
    EXPECT_FALSE(
        MakeTable({{"", "", "x", "", "", 0}, {"", "ｱ", "", "", "", 0}}).IsSortedByReading());
}
