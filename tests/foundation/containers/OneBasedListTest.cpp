#include <string>

#include <gtest/gtest.h>

#include "foundation/containers/OneBasedList.h"

namespace {

struct Item {
    std::string name;
    int value = 0;
};

TEST(OneBasedList, WritesOutsideTheRangeChangeNeitherTheSharedNorAnOwnDefault)
{
    OneBasedList<Item> plain;
    OneBasedList<Item> other;
    plain.Add(Item{"a", 1});
    // Operator[] returns a writable reference even here, so the write must not reach the default
    // itself.
    plain[0].name = "junk";
    plain[5].value = 9;
    EXPECT_EQ("", plain[0].name);
    EXPECT_EQ(0, plain[5].value);
    EXPECT_EQ("", other[1].name);  // the default all plain lists share
    EXPECT_EQ(0, other.GetDefault().value);

    OneBasedList<Item> own;
    own.SetDefault(Item{"none", -1});
    own[3].value = 7;
    own[-1].name = "junk";
    EXPECT_EQ("none", own[0].name);
    EXPECT_EQ(-1, own[2].value);
    EXPECT_EQ("", other[0].name);  // an own default is not shared
}

TEST(OneBasedList, CopiesAndMovesKeepElementsAndOwnDefault)
{
    OneBasedList<Item> list;
    list.SetDefault(Item{"none", -1});
    list.Add(Item{"a", 1});
    list[9].value = 5;  // makes the scratch element

    OneBasedList<Item> copy = list;
    copy[1].value = 2;
    copy.SetDefault(Item{"other", -2});
    EXPECT_EQ(1, list[1].value);
    EXPECT_EQ("none", list[0].name);
    EXPECT_EQ("other", copy[0].name);

    OneBasedList<Item> assigned;
    assigned.Add(Item{"x", 0});
    assigned = list;
    EXPECT_EQ(1, assigned.GetCount());
    EXPECT_EQ("a", assigned[1].name);
    // Assignment brings over the default along with the elements.
    EXPECT_EQ("none", assigned[2].name);

    OneBasedList<Item> moved = std::move(assigned);
    EXPECT_EQ("a", moved[1].name);
    EXPECT_EQ("none", moved[0].name);
    moved = OneBasedList<Item>();
    EXPECT_EQ("", moved[0].name);  // back to the shared default
}

}  // namespace
