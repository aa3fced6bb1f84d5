#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "model/record/GameRecord.h"
#include "model/record/RareList.h"

namespace {

struct Item {
    int value = 7;
    std::string text;
};

std::vector<int> Values(RareList<Item>& list)
{
    std::vector<int> values;
    for (Item& item : list) {
        values.push_back(item.value);
    }
    return values;
}

}  // namespace

// What most records do with their lists: read them, walk them, copy them, load nothing into
// them. None of it makes a list.
TEST(RareList, ReadingWalkingAndCopyingAnEmptyListMakeNone)
{
    RareList<Item> list;
    const RareList<Item>& constant = list;
    EXPECT_EQ(0, list.GetCount());
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(7, constant[0].value);
    EXPECT_EQ(7, constant[1].value);
    EXPECT_TRUE(Values(list).empty());
    EXPECT_TRUE(constant.Items().empty());
    list.Reserve(0);
    list.RemoveAt(1);
    RareList<Item> copy = list;
    EXPECT_FALSE(list.IsMade());
    EXPECT_FALSE(copy.IsMade());

    list.Add(Item{1, "a"});
    list.RemoveAt(1);
    const RareList<Item> copyOfEmptied = list;
    EXPECT_FALSE(copyOfEmptied.IsMade());
    list.Clear();
    EXPECT_FALSE(list.IsMade());
}

// A write outside 1..n lands in a scratch element, with or without a list, and is forgotten:
// the default reads as before.
TEST(RareList, WritesOutsideTheListAreForgotten)
{
    RareList<Item> list;
    list[0].value = 99;
    list[3].text = "x";
    EXPECT_EQ(7, std::as_const(list)[0].value);
    EXPECT_EQ(0, list.GetCount());
    list.Add(Item{1, "a"});
    list[2].value = 99;
    list[1].value = 2;
    EXPECT_EQ(7, std::as_const(list)[2].value);
    EXPECT_EQ((std::vector<int>{2}), Values(list));
}

TEST(RareList, CopiesAreDeep)
{
    RareList<Item> list;
    list.Add(Item{1, "a"});
    list.Add(Item{2, "b"});
    RareList<Item> copy = list;
    copy[1].value = 10;
    copy.InsertAt(1, Item{0, "z"});
    EXPECT_EQ((std::vector<int>{1, 2}), Values(list));
    EXPECT_EQ((std::vector<int>{0, 10, 2}), Values(copy));
    list = copy;
    copy.Clear();
    EXPECT_EQ((std::vector<int>{0, 10, 2}), Values(list));
    EXPECT_EQ(0, copy.GetCount());
}

// A collection holds its records by value, so each list a record leaves empty costs one
// pointer per record.
TEST(RareList, RecordListsLeftEmptyCostOnePointer)
{
    EXPECT_EQ(sizeof(void*), sizeof(NodeList));
    EXPECT_EQ(sizeof(void*), sizeof(ReferenceDiagramList));
    GameRecord record;
    record.Load("_c14iT19_t14ddpp");
    const GameRecord copy = record;
    EXPECT_EQ(2, copy.mainLine.Count());
    EXPECT_TRUE(copy.variations.IsEmpty());
    EXPECT_TRUE(copy.annotations.IsEmpty());
    EXPECT_TRUE(copy.diagrams.IsEmpty());
}
