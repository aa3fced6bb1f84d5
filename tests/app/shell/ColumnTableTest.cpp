/*
 * Checks a table that maps column positions to record fields, holds a shown flag and a width for
 * each field, and travels as a keyed text. Every test calls DefineColumns before it reads the
 * table, then changes single fields through FieldEntry. Position lookups and shown-column lookups
 * both answer with a field number, or 0 for none. Exchange and ToText carry the state out, and
 * FromText puts it back.
 */
#include <string>

#include <gtest/gtest.h>

#include "app/shell/ColumnTable.h"
#include "foundation/text/PropertyList.h"
#include "support/TestSupport.h"

TEST(ColumnTable, DefinedColumnsInTheirPositions)
{
    ColumnTable table;
    table.DefineColumns();
    EXPECT_EQ(table.FieldAt(1), 24);
    EXPECT_EQ(table.FieldAt(29), 22);
    // Positions 0 and 30 lie just outside both ends of the range.
    EXPECT_EQ(table.FieldAt(0), 0);
    EXPECT_EQ(table.FieldAt(30), 0);
    EXPECT_SJIS_EQ("タイトル", table.names[2]);
    EXPECT_EQ(table.alignments[13], ColumnTable::kAlignRight);
    EXPECT_EQ(table.CountShown(), 9);
    // Outside 1..29 the default pair, which a write cannot change.
    table.FieldEntry(40).Set(true, 99);
    EXPECT_EQ(table.FieldEntry(40).flag, 0);
    EXPECT_EQ(table.FieldEntry(40).number, 30);
}

TEST(ColumnTable, NthShownFieldWalksThePositions)
{
    ColumnTable table;
    table.DefineColumns();
    // Shown in position order: タイトル 2, 棋戦名 5, 対局日 6, 黒番 8, 白番 9, 置石 12, 手数 13,
    // 結果 17, 備考 18.
    const struct {
        // Hidden columns are not counted: n = 3 passes over positions 1, 3 and 4 and gives field
        // 6. With nine columns shown, n = 10 finds none, as do zero and negative numbers.
        int n;
        int field;
    } cases[] = {{1, 2}, {2, 5}, {3, 6}, {6, 12}, {9, 18}, {10, 0}, {0, 0}, {-1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(table.NthShownField(c.n), c.field);
    }
    table.FieldEntry(24).Set(true, 50);  // DtNo at position 1 now shows first
    EXPECT_EQ(table.NthShownField(1), 24);
    EXPECT_EQ(table.NthShownField(2), 2);
}

TEST(ColumnTable, KeysHaveABlankBeforeOneDigitIds)
{
    EXPECT_EQ(ColumnTable::WidthKey(1), "KLViewSetei 1");
    EXPECT_EQ(ColumnTable::WidthKey(9), "KLViewSetei 9");
    EXPECT_EQ(ColumnTable::WidthKey(10), "KLViewSetei10");
    ColumnTable table;
    table.DefineColumns();
    PropertyList list;
    // The argument false writes the table into the list.
    table.Exchange(list, false);
    // The value is the shown flag and then the width, each followed by a comma.
    EXPECT_EQ(list.GetString("KLViewSetei 2"), "1,100,");
    EXPECT_EQ(list[1].key, "KLViewSetei 1");
    EXPECT_EQ(list[30].key, "KLViewPCode");
    EXPECT_EQ(list.GetCount(), 33);
}

TEST(ColumnTable, TextRoundTripAndPartialTexts)
{
    ColumnTable table;
    table.DefineColumns();
    table.FieldEntry(3).Set(true, 123);
    // The zero width has to survive the round trip as it is; FixZeroWidths below is what turns it
    // into 30.
    table.FieldEntry(18).number = 0;
    table.eraDates = 1;
    table.sortField = 8;
    table.sortAscending = 1;
    const std::string text = table.ToText();

    ColumnTable back;
    back.DefineColumns();
    back.FromText(text);
    for (int field = 1; field <= ColumnTable::kFieldCount; ++field) {
        SCOPED_TRACE(field);
        EXPECT_EQ(back.FieldEntry(field).flag, table.FieldEntry(field).flag);
        EXPECT_EQ(back.FieldEntry(field).number, table.FieldEntry(field).number);
    }
    EXPECT_EQ(back.eraDates, 1);
    EXPECT_EQ(back.sortField, 8);
    EXPECT_EQ(back.sortAscending, 1);
    EXPECT_EQ(back.ToText(), text);

    // A text that holds only some keys changes only those.
    PropertyList only;
    only.Set("KLViewSortT", "4");
    back.FromText(only.ToTaggedText());
    EXPECT_EQ(back.sortField, 4);
    EXPECT_EQ(back.FieldEntry(3).number, 123);
    // Reading a text does not repair widths, so the 0 from the first text stays until this call.
    back.FixZeroWidths();
    EXPECT_EQ(back.FieldEntry(18).number, 30);
}
