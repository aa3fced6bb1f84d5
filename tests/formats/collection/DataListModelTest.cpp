#include <gtest/gtest.h>

#include "CornerPattern.h"
#include "formats/collection/CollectionDocument.h"
#include "formats/collection/DataListModel.h"
#include "foundation/text/PropertyList.h"
#include "support/TestSupport.h"

namespace {

// A collection of records titled "a", "b", ... in order, shown unsorted and unfiltered.
class DataListModelTest : public ::testing::Test {
protected:
    void Fill(int count)
    {
        for (int i = 0; i < count; ++i) {
            GameRecord record;
            record.game.title = std::string(1, static_cast<char>('a' + i));
            document.records.records.push_back(record);
        }
        model.document = &document;
        model.Reset();
        model.ApplySearch();
    }
    std::string Collection() const
    {
        std::string out;
        for (const GameRecord& record : document.records.records) {
            out += record.game.title.empty() ? "-" : record.game.title;
        }
        return out;
    }
    std::string Rows() const
    {
        std::string out;
        for (int row = 1; row <= model.view.Count(); ++row) {
            const GameRecord* record = model.RecordAt(row);
            out += record == nullptr ? "-" : record->game.title;
        }
        return out;
    }
    void SortDescending()
    {
        IntArray order;
        for (int row = model.view.Count(); row >= 1; --row) {
            order.Add(row);
        }
        model.SortByColumn(order);
    }

    CollectionDocument document;
    DataListModel model;
};

}  // namespace

TEST_F(DataListModelTest, ApplySearchGivesCodesAndShowsWhatTheConditionPasses)
{
    Fill(4);
    EXPECT_EQ("abcd", Rows());
    // The last code is first raised to the number of records, then the records get theirs.
    EXPECT_EQ(8, document.header.lastRecordCode);
    EXPECT_EQ(7, document.records[3].header.autoCode);
    EXPECT_EQ(3, document.records[3].position);

    document.records[2].game.event.name = "第1期棋聖戦";
    document.records[4].game.event.name = "棋聖戦";
    model.search->conditionOn = true;
    model.search->eventTest = true;
    model.search->eventText = "棋聖";
    model.ApplySearch();
    EXPECT_EQ("bd", Rows());
    model.search->conditionOn = false;
    model.ApplySearch();
    EXPECT_EQ("abcd", Rows());
}

TEST_F(DataListModelTest, StickyNoteListHasOneRowPerNote)
{
    Fill(4);
    for (int code : {7, 99, 5, 7}) {  // c, none, a, c
        StickyNote note;
        note.recordCode = code;
        document.notes.notes.Add(note);
    }
    model.search->conditionOn = true;
    model.search->listMode = SearchCondition::kStickyNoteList;
    model.ApplySearch();
    EXPECT_EQ("c-ac", Rows());
    model.SetCurrentRow(2);
    EXPECT_FALSE(model.HasCurrentRecord());
    EXPECT_EQ(nullptr, model.CurrentRecord());
    EXPECT_EQ(0, model.CurrentItemValue());
    model.SetCurrentRow(3);
    EXPECT_EQ(1, model.CurrentItemValue());

    // Deleting rows that show one record twice deletes it once.
    model.DeleteRows(1, 4);
    EXPECT_EQ("bd", Collection());
    model.HistoryBack();
    EXPECT_EQ("abcd", Collection());
}

TEST_F(DataListModelTest, SetCurrentRowClampsAndPages)
{
    Fill(60);
    const struct {
        int row;
        int cursor;
        int top;
    } cases[] = {{61, 60, 51}, {0, 1, 1}, {62, 1, 1}, {-3, 1, 1}, {30, 30, 26}, {25, 25, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        model.pager.extent = 5;
        model.SetCurrentRow(c.row);
        EXPECT_EQ(c.cursor, model.pager.cursor);
        EXPECT_EQ(c.top, model.pager.top);
        EXPECT_EQ(1, model.pager.extent);
        EXPECT_EQ(25, model.pager.pageSize);
    }
    document.records.records.clear();
    model.ApplySearch();
    model.SetCurrentRow(1);
    EXPECT_EQ(0, model.pager.cursor);
    EXPECT_FALSE(model.HasCurrentRecord());
}

TEST_F(DataListModelTest, SelectionRunsEitherWay)
{
    Fill(6);
    model.SetCurrentRow(4);
    model.pager.extent = 0;  // from row 4 up to row 3
    EXPECT_EQ(3, model.GetCurrentPosition().min);
    EXPECT_EQ(4, model.GetSelectedRange().max);
    SelectionView selection = model.GetSelection();
    ASSERT_EQ(2, selection.Count());
    EXPECT_EQ(3, selection.PositionAt(1));
    model.DeleteSelection();
    EXPECT_EQ("abef", Collection());
}

TEST_F(DataListModelTest, DeletionsAreUndoneStepByStep)
{
    Fill(6);
    model.DeleteRows(2, 4);
    EXPECT_EQ("aef", Collection());
    model.DeleteRows(3, 3);
    EXPECT_EQ("ae", Collection());
    model.HistoryBack();
    EXPECT_EQ("aef", Collection());
    model.HistoryBack();
    EXPECT_EQ("abcdef", Collection());
    EXPECT_EQ("abcdef", Rows());
    model.HistoryBack();  // nothing left
    EXPECT_EQ("abcdef", Collection());
    EXPECT_EQ(0, model.deleted.GetCount());
}

TEST_F(DataListModelTest, NewDeletionAfterAnUndoDiscardsTheUndoneStep)
{
    Fill(5);
    model.DeleteRows(1, 1);  // step 1: a
    model.DeleteRows(1, 1);  // step 2: b
    model.HistoryBack();     // b back
    model.DeleteRows(4, 4);  // the new step 2: e
    EXPECT_EQ("bcd", Collection());
    model.HistoryBack();
    EXPECT_EQ("bcde", Collection());
    model.HistoryBack();
    EXPECT_EQ("abcde", Collection());
    model.HistoryBack();
    EXPECT_EQ("abcde", Collection());
}

TEST_F(DataListModelTest, DeletingInASortedListRemovesTheShownRecordsAndUndoRestoresThem)
{
    Fill(6);
    SortDescending();
    EXPECT_EQ("fedcba", Rows());
    model.SetCurrentRow(2);
    model.pager.extent = 3;  // rows 2 to 4: e, d, c
    model.DeleteSelection();
    EXPECT_EQ("abf", Collection());
    SortDescending();
    model.DeleteRows(1, 1);  // f
    EXPECT_EQ("ab", Collection());
    model.HistoryBack();
    model.HistoryBack();
    EXPECT_EQ("abcdef", Collection());
}

TEST_F(DataListModelTest, SortByColumnNeedsAFullOrder)
{
    Fill(3);
    IntArray order;
    order.Add(2);
    model.SortByColumn(order);
    EXPECT_EQ("abc", Rows());
    order.Add(3);
    order.Add(1);
    model.SortByColumn(order);
    EXPECT_EQ("bca", Rows());
}

TEST_F(DataListModelTest, MoveRowsByExchangesWithTheNeighbours)
{
    Fill(6);
    model.MoveRowsBy(3, 5, -1);
    EXPECT_EQ("acdebf", Collection());
    model.MoveRowsBy(2, 4, +1);
    EXPECT_EQ("abcdef", Collection());
    model.MoveRowsBy(1, 1, -1);  // nothing above the first record
    model.MoveRowsBy(1, 2, 0);
    EXPECT_EQ("abcdef", Collection());
}

TEST_F(DataListModelTest, MoveRowsToPutsTheRecordsBeforeTheTargetRecord)
{
    const struct {
        const char* what;
        bool sorted;
        int first;
        int last;
        int target;
        const char* expected;
    } cases[] = {
        {"down, unsorted", false, 2, 3, 6, "adebcf"},
        {"up, unsorted", false, 4, 5, 2, "adebcf"},
        {"onto itself", false, 2, 3, 3, "abcdef"},
        {"past the end", false, 1, 2, 7, "cdefab"},
        // Sorted f e d c b a: rows 5-6 show b and a, row 2 shows e.
        {"sorted, rows below, target above", true, 5, 6, 2, "cdbaef"},
        // Rows 1-2 show f and e, row 5 shows b.
        {"sorted, rows above, target below", true, 1, 2, 5, "afebcd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        document.records.records.clear();
        Fill(6);
        if (c.sorted) {
            SortDescending();
        }
        model.MoveRowsTo(c.first, c.last, c.target);
        EXPECT_EQ(c.expected, Collection());
        EXPECT_EQ(6, document.records.GetCount());
        model.HistoryBack();  // the move is one step: back to the old order, nothing doubled
        EXPECT_EQ("abcdef", Collection());
        EXPECT_EQ(0, model.deleted.GetCount());
    }
}

TEST_F(DataListModelTest, MovesAndDeletionsAreUndoneInTurn)
{
    Fill(6);
    model.DeleteRows(6, 6);     // step 1: f
    model.MoveRowsTo(1, 1, 4);  // step 2: a before d
    EXPECT_EQ("bcade", Collection());
    model.MoveRowsTo(2, 3, 3);  // onto itself: no step
    model.HistoryBack();
    EXPECT_EQ("abcde", Collection());
    model.HistoryBack();
    EXPECT_EQ("abcdef", Collection());
    model.HistoryBack();
    EXPECT_EQ("abcdef", Collection());
}

TEST_F(DataListModelTest, UndoOfAMoveAfterOtherChangesNeitherLosesNorDoublesRecords)
{
    Fill(6);
    model.MoveRowsTo(4, 5, 1);  // d e before a
    EXPECT_EQ("deabcf", Collection());
    model.MoveRowsBy(1, 1, +1);  // exchanges are no undo step
    EXPECT_EQ("edabcf", Collection());
    model.HistoryBack();  // takes out what stands where d and e were put, puts it at 4 and 5
    EXPECT_EQ("abcedf", Collection());

    document.records.records.clear();
    Fill(3);
    model.MoveRowsTo(1, 1, 4);  // a to the end
    EXPECT_EQ("bca", Collection());
    document.RemoveRecord(1);
    document.RemoveRecord(1);
    model.HistoryBack();  // where a was put there is no record now: nothing is taken or added
    EXPECT_EQ("a", Collection());

    document.records.records.clear();
    Fill(3);
    model.DeleteRows(3, 3);
    document.RemoveRecord(1);
    model.HistoryBack();  // c stood at 3; the collection now ends at 1: c comes back at its end
    EXPECT_EQ("bc", Collection());
}

TEST_F(DataListModelTest, FindUnknownPlayerLooksAtAllSevenPersons)
{
    Fill(4);
    document.playerTable.rows.Add({"P1", "", "甲", "", "", 0});
    document.records[1].game.black.code = "P1";
    document.records[2].game.white.name = "no code";
    document.records[3].game.staff.Edit().referee.code = "P9";
    document.records[4].game.black.code = "P8";
    EXPECT_EQ(3, model.FindUnknownPlayer(1));
    EXPECT_EQ(4, model.FindUnknownPlayer(4));
    EXPECT_EQ(0, model.FindUnknownPlayer(5));
}

TEST_F(DataListModelTest, SelectedRowGoesThroughTheSettings)
{
    Fill(40);
    model.SetCurrentRow(33);
    PropertyList settings;
    model.IoSelectedNumber(settings, false);
    EXPECT_EQ(33, settings.GetInt("QormMe選択DtNo"));
    model.SetCurrentRow(2);
    model.IoSelectedNumber(settings, true);
    EXPECT_EQ(33, model.pager.cursor);
    PropertyList empty;
    model.IoSelectedNumber(empty, true);  // a missing key keeps the row
    EXPECT_EQ(33, model.pager.cursor);
}

TEST_F(DataListModelTest, ResetForgetsTheHistory)
{
    Fill(3);
    model.DeleteRows(1, 1);
    model.Reset();
    model.SortByColumn(IntArray());  // an empty view without a collection
    EXPECT_EQ(nullptr, model.CurrentRecord());
    model.ApplySearch();
    model.HistoryBack();
    EXPECT_EQ("bc", Collection());
    EXPECT_EQ(0, model.deleted.GetCount());
}

// A collection opened from its file is searched by pattern with the signatures that reading it
// made: its first search builds none.
TEST_F(DataListModelTest, FirstPatternSearchAfterOpeningUsesTheSignaturesOfTheRead)
{
    testsupport::TempFolder folder;
    for (const char* moves : {"44jjgg33pp", "pp44jj33", "gghh"}) {
        document.records.records.emplace_back().mainLine.SetText(moves);
    }
    document.records.records.front().game.black.name = "Honinbo";
    document.path = folder.Path() + "/opened.ki5";
    ASSERT_TRUE(document.Save());
    ASSERT_TRUE(document.Open());
    model.document = &document;
    model.Reset();
    const int64_t built = document.records.Signatures()->BuildCount();
    EXPECT_EQ(3, built);

    SearchCondition& search = *model.search;
    cornerpattern::SetInvasion(search);
    model.ApplySearch();
    ASSERT_EQ(2, model.view.Count());
    EXPECT_EQ(1, model.view.PositionAt(1));
    EXPECT_EQ(3, model.view.PositionAt(2));
    ASSERT_EQ(document.records.Signatures().get(), search.Signatures());
    EXPECT_EQ(built, search.Signatures()->BuildCount());

    // A search that also asks for a player looks up only the record that passes that test;
    // the next search by the pattern alone still finds every signature the read made.
    search.firstPlayerTest = true;
    search.firstPlayerName = "Honinbo";
    model.ApplySearch();
    EXPECT_EQ(1, model.view.Count());
    search.firstPlayerTest = false;
    model.ApplySearch();
    EXPECT_EQ(2, model.view.Count());
    EXPECT_EQ(built, search.Signatures()->BuildCount());
}
