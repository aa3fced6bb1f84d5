/*
 * Checks the text a list cell gets for each numbered field of a record. One record with known
 * contents is run through a table of field numbers and expected texts, then through the same cells
 * with codes and Japanese era dates switched on. The last argument of Of chooses between the text
 * shown and the key the list sorts by. A nearly empty record then shows that missing values give
 * empty text in both forms, and that numbers become keys which compare as text in numeric order.
 */
#include <string>

#include <gtest/gtest.h>

#include "database/ListCellText.h"
#include "model/record/GameRecord.h"
#include "support/TestSupport.h"

namespace {

// A record with something in every field the list shows.
GameRecord FullRecord()
{
    GameRecord r;
    r.header.dataKind = 9;
    r.header.codes.Edit().dataCode = "DC7";
    r.header.codes.Edit().errorCode = "AKh";
    r.header.errorGroup = 3;
    r.header.codes.Edit().remarks = "備考B";
    r.header.sourceFile = "game.sgf";
    r.header.codes.Edit().sourceCode = "原典1";
    r.position = 42;
    r.game.title = "本因坊戦";
    r.game.event.code = "E01";
    r.game.event.name = "棋聖戦";
    r.game.dates.first.date = Date{2005, 3, 9};
    r.game.dates.inputDate = Date{2006, 12, 1};
    r.game.black.code = "P1";
    r.game.black.name = "黒田";
    r.game.white.name = "白石";
    r.game.staff.Edit().commentator.name = "解説者";
    r.game.staff.Edit().interviewer.name = "聞き手";
    // The counts expected later come from here on: two setup stones, ten moves, one annotation,
    // two variations and one diagram. Changing one of them means changing the table's rows 12 to
    // 16 as well.
    r.game.rules.setup.black.Append(4, 4);
    r.game.rules.setup.black.Append(16, 16);
    r.game.rules.firstPlayer = 2;
    r.game.rules.komi = 6.5;
    r.game.rules.boardSize.SetSquare(13);
    r.game.result.winner = 1;
    r.game.result.manner = 2;
    r.game.note = "名局";
    r.problem.Edit().statement = 10;
    r.problem.Edit().level = 5;
    r.classification.Edit().corner = true;
    r.classification.Edit().line2 = true;
    for (int m = 1; m <= 10; ++m) {
        r.mainLine.Append(m, 1);
    }
    r.annotations.Add(VariationNode());
    r.variations.Add(VariationNode());
    r.variations.Add(VariationNode());
    r.diagrams.Add(ReferenceDiagram());
    return r;
}

}  // namespace

TEST(ListCellText, EveryFieldShowsItsPartOfTheRecord)
{
    const GameRecord r = FullRecord();
    struct Case {
        int field;
        std::string shown;
    };
    // Rows with literal text pin the exact form, such as the two trailing spaces after a name.
    // Rows 3, 17, 28 and 29 are compared with the record's own text. Fields 0 and 30 lie outside
    // the range 1 to 29 and must give an empty cell.
    const Case cases[] = {
        {1, "棋譜"},
        {2, "本因坊戦"},
        {3, r.problem->KindText()},
        {4, "白番"},
        {5, "棋聖戦"},
        {6, "2005/03/09"},
        {7, "2006/12/01"},
        {8, "黒田  "},
        {9, "白石  "},
        {10, "解説者  "},
        {11, "聞き手  "},
        {12, "2"},
        {13, "10"},
        {14, "1"},
        {15, "2"},
        {16, "1"},
        {17, r.game.result.ResultText()},
        {18, "名局"},
        {19, "DC7"},
        {20, "AKh"},
        {21, "3"},
        {22, "備考B"},
        {23, "13"},
        {24, "42"},
        {25, "6.5"},
        {26, "game.sgf"},
        {27, "原典1"},
        {28, r.problem->LevelText()},
        {29, r.classification->DisplayText()},
        {0, ""},
        {30, ""},
    };
    ListCellText cells;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_SJIS_EQ(c.shown, cells.Of(r, c.field, false));
    }
    // Two empty strings would also have matched in the table, so these three texts must have
    // something in them.
    EXPECT_FALSE(r.problem->KindText().empty());
    EXPECT_FALSE(r.game.result.ResultText().empty());
    EXPECT_FALSE(r.classification->DisplayText().empty());
}

TEST(ListCellText, CodesAndErasWhenAsked)
{
    const GameRecord r = FullRecord();
    ListCellText cells;
    cells.showCodes = true;
    cells.eraDates = true;
    EXPECT_SJIS_EQ(r.game.event.DisplayText(true), cells.Of(r, 5, false));
    // Looks for the code itself, since the comparison above would also pass if both sides left it
    // out.
    EXPECT_NE(cells.Of(r, 5, false).find("E01"), std::string::npos);
    EXPECT_NE(cells.Of(r, 8, false).find("P1"), std::string::npos);
    const Date played{2005, 3, 9};
    EXPECT_SJIS_EQ(played.ToJapaneseText(), cells.Of(r, 6, false));
}

TEST(ListCellText, NumbersSortByValueAndNothingShowsForNothing)
{
    GameRecord r;
    ListCellText cells;
    // An empty record: no number, no date, no first-player name beyond the default.
    for (int field : {6, 7, 12, 13, 14, 15, 16, 21, 24, 25}) {
        SCOPED_TRACE(field);
        EXPECT_EQ(cells.Of(r, field, false), "");
        EXPECT_EQ(cells.Of(r, field, true), "");
    }
    r.mainLine.Append(1, 1);
    std::string nine;
    std::string ten;
    for (int m = 1; m <= 9; ++m) {
        r.mainLine.Append(m, 2);
    }
    ten = cells.Of(r, 13, true);
    // Truncate drops move 10 and what follows, so nine moves remain.
    r.mainLine.Truncate(10);
    nine = cells.Of(r, 13, true);
    EXPECT_EQ(nine, "     9");
    EXPECT_EQ(ten, "    10");
    // Both keys are padded to six characters. They first differ at the fifth, a space against "1",
    // and a space sorts lower. Unpadded, "9" would come after "10".
    EXPECT_LT(nine, ten);
    EXPECT_EQ(cells.Of(r, 13, false), "9");
}
