/*
 * Checks the text file of a symbol set: a colour on the first line, four further lines, then one
 * row of comma-ended cells per line. The tests pin the saved defaults byte for byte, then load
 * hand-written files to fix how odd rows and short or missing files are read.
 */
#include <gtest/gtest.h>

#include "FileBytes.h"
#include "formats/collection/SymbolSet.h"
#include "support/TestSupport.h"

TEST(SymbolSet, DefaultsAreSavedAsTheirKnownLines)
{
    testsupport::TempFolder folder;
    SymbolSet symbols;
    symbols.fileName = folder.Path() + "/kigou.txt";
    symbols.SetDefaults();
    ASSERT_TRUE(symbols.Save());
    EXPECT_SJIS_EQ(
        "7237180\r\n\r\n\r\n\r\n\r\n"
        "Ａ,ア,○,,\r\nＢ,イ,●,,\r\nＣ,ウ,△,,\r\nＤ,エ,▲,,\r\nＥ,オ,□,,\r\nＦ,カ,■,,\r\n"
        "Ｇ,キ,×,,\r\n",
        filebytes::Read(symbols.fileName));

    SymbolSet back;
    back.fileName = symbols.fileName;
    back.Load();
    EXPECT_EQ(7237180, back.color);
    ASSERT_EQ(7, back.rows.GetCount());
    for (int row = 1; row <= 7; ++row) {
        EXPECT_EQ(symbols.rows[row].Items(), back.rows[row].Items());
    }
}

TEST(SymbolSet, RowsHaveAsManyCellsAsCommas)
{
    testsupport::TempFolder folder;
    SymbolSet symbols;
    symbols.fileName = folder.Path() + "/kigou.txt";
    filebytes::Write(symbols.fileName, "255\r\nx\r\n\r\n\r\n\r\n表,ソ,rest\r\nno comma\r\n,,\r\n");
    symbols.Load();
    EXPECT_EQ(255, symbols.color);
    ASSERT_EQ(3, symbols.rows.GetCount());
    EXPECT_EQ(2, symbols.rows[1].GetCount());
    EXPECT_SJIS_EQ("ソ", symbols.rows.Cell(1, 2));
    EXPECT_EQ(0, symbols.rows[2].GetCount());
    EXPECT_EQ(2, symbols.rows[3].GetCount());
}

TEST(SymbolSet, ShortOrMissingFileGivesNoRows)
{
    testsupport::TempFolder folder;
    SymbolSet symbols;
    // The default rows are there first, so a count of 0 shows that Load dropped them.
    symbols.SetDefaults();
    symbols.fileName = folder.Path() + "/kigou.txt";
    filebytes::Write(symbols.fileName, "99\r\n\r\n\r\n\r\n\r\n");
    symbols.Load();
    EXPECT_EQ(99, symbols.color);
    EXPECT_EQ(0, symbols.rows.GetCount());
    symbols.fileName = folder.Path() + "/missing.txt";
    // A missing file also resets the colour, which was 99 from the load before.
    symbols.Load();
    EXPECT_EQ(0, symbols.color);
}
