/*
 * Tests an ordered view onto a collection of records: reading through it, sorting, searching and
 * deriving smaller views. The fixture fills five records with known values, numbers them with
 * StorePositions and then selects them into the view. A view holds positions in the collection,
 * and its own entries are counted from 1, so after a sort the two numbers differ.
 */
#include <gtest/gtest.h>

#include "RecordBuilder.h"
#include "model/search/Collection.h"
#include "model/search/SelectionView.h"
#include "support/TestSupport.h"

using namespace recordbuilder;

namespace {

class SelectionViewTest : public testing::Test {
protected:
    void SetUp() override
    {
        const char* notes[] = {"b", "", "a", "b", "a"};
        const char* classes[] = {"隅", "辺", "中", "隅の曲がり", "辺"};
        // Record i gets code 10 * i, text t of 6 - i and winner i % 3; even records are type 6,
        // odd ones type 9. Record 4, for example, has code 40, text 2 and winner 1.
        for (int i = 1; i <= 5; ++i) {
            GameRecord record = MakeRecord(i % 2 == 0 ? 6 : 9, MainLineOf(2));
            record.header.autoCode = 10 * i;
            record.game.note = notes[i - 1];
            record.classification.Edit().textS = classes[i - 1];
            record.classification.Edit().textT = std::to_string(6 - i);
            record.game.result.winner = i % 3;
            collection.records.push_back(record);
        }
        collection[3].game.black.name = "本因坊秀策";
        collection[5].game.staff.Edit().referee.name = "高川秀格";
        collection[2].header.codes.Edit().dataCode = "D-2";
        collection.StorePositions();
        view = collection.MakeView();
        view.SelectAll();
    }

    std::vector<int> Positions(const SelectionView& v) const { return Values(v.Entries()); }

    Collection collection;
    SelectionView view;
};

}  // namespace

TEST_F(SelectionViewTest, RecordAccessOutsideTheViewYieldsTheDefault)
{
    EXPECT_EQ(5, view.Count());
    EXPECT_EQ(&collection.DefaultRecord(), &view.RecordAt(0));
    EXPECT_EQ(nullptr, view.RecordAtOrNull(0));
    EXPECT_EQ(nullptr, view.RecordAtOrNull(6));
    EXPECT_EQ(&collection[2], view.RecordAtOrNull(2));
    EXPECT_EQ(3, view.RecordNumberAt(3));
    EXPECT_EQ(0, view.RecordNumberAt(6));
    view.Add(9);  // a position the collection does not have
    // Entry 6 now exists but leads to no record, so RecordAt falls back on the default and
    // RecordAtOrNull still gives null.
    EXPECT_EQ(&collection.DefaultRecord(), &view.RecordAt(6));
    EXPECT_EQ(nullptr, view.RecordAtOrNull(6));
    SelectionView unbound;
    EXPECT_EQ(0, unbound.RecordAt(1).position);
}

TEST_F(SelectionViewTest, SortsAreStableByEveryKey)
{
    view.SortByNote();
    // The empty note comes first, then a for 3 and 5 and b for 1 and 4, equal notes keeping their
    // order.
    EXPECT_EQ((std::vector<int>{2, 3, 5, 1, 4}), Positions(view));
    view.SortByClassS();
    // 隅 (8B F7) < 隅の曲がり < 中 (92 86) < 辺 (95 D3) by bytes; the two 辺 keep their order.
    EXPECT_EQ((std::vector<int>{1, 4, 3, 2, 5}), Positions(view));
    view.SortByClassT();
    EXPECT_EQ((std::vector<int>{5, 4, 3, 2, 1}), Positions(view));
    view.SortByNumber();
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5}), Positions(view));
    view.SortByClassU();  // all empty: nothing moves
    EXPECT_EQ((std::vector<int>{1, 2, 3, 4, 5}), Positions(view));
}

TEST(SelectionView, SortByNumberOrdersManyPositionsNumerically)
{
    Collection collection;
    collection.records.resize(300);
    collection.StorePositions();
    SelectionView view = collection.MakeView();
    for (int i = 300; i >= 1; --i) {
        // Added from 300 down, so the sort has to turn the whole view around; compared as text, 10
        // would come before 2.
        view.Add(i);
    }
    view.SortByNumber();
    for (int i = 1; i <= 300; ++i) {
        ASSERT_EQ(i, view.PositionAt(i));
    }
}

TEST_F(SelectionViewTest, Searches)
{
    EXPECT_EQ(3, view.FindPersonName("秀策", 1));
    // Starting at entry 4 passes over record 3, whose black player also contains the text.
    EXPECT_EQ(5, view.FindPersonName("秀", 4));  // the referee's name
    EXPECT_EQ(0, view.FindPersonName("秀", 6));
    EXPECT_EQ(4, view.FindByRecordCode(40));
    EXPECT_EQ(0, view.FindByRecordCode(45));
    EXPECT_EQ(2, view.FindByNumber(2));
    EXPECT_EQ(2, view.FindHeaderText("D-2"));
    // Part of the code is not enough; the header text must match in full.
    EXPECT_EQ(0, view.FindHeaderText("D-"));
    EXPECT_EQ(2, view.FindByWinner(2, 1));
    EXPECT_EQ(5, view.FindByWinner(2, 3));
    EXPECT_EQ(3, view.FindByWinner(0, 1));
}

TEST_F(SelectionViewTest, FiltersMakeNewViewsInViewOrder)
{
    view.SortByClassT();  // 5 4 3 2 1
    EXPECT_EQ((std::vector<int>{4, 3}), Positions(view.SubRange(2, 3)));
    EXPECT_EQ((std::vector<int>{4, 2}), Positions(view.FilterByType(6)));
    EXPECT_EQ((std::vector<int>{4, 1}), Positions(view.FilterByText("隅")));
    // Record 4 has 6 - 4 = 2 as text t. Record 2 has a 2 in its data code, which this filter does
    // not look at.
    EXPECT_EQ((std::vector<int>{4}), Positions(view.FilterByText("2")));  // text t
    IntArray codes;
    for (int code : {50, 99, 20}) {
        codes.Add(code);
    }
    SelectionView sub = view.SubViewOf(codes);
    // Code 99 belongs to no record and leaves no entry.
    EXPECT_EQ((std::vector<int>{5, 2}), Positions(sub));
    EXPECT_EQ(&collection, sub.GetCollection());
}
