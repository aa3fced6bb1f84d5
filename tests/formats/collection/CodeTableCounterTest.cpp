/*
 * Runs the same pairs and names through a CodeTable's own counting and through a CodeTableCounter
 * built on an equal table, then compares the two tables row by row. The table's own methods are
 * the reference, so a change to their rules has to be made in the counter too.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "formats/collection/CodeTable.h"
#include "formats/collection/CodeTableCounter.h"

namespace {

struct Pair {
    std::string code;
    std::string name;
};

CodeTable Start()
{
    CodeTable table;
    table.AppendRow().SetCodeName("P01", "山田");
    table.AppendRow().SetCodeName("", "");
    table.AppendRow().SetCodeName("P02", "佐藤");
    table.AppendRow().SetCodeName("P01", "山田二世");  // a second row of one code
    return table;
}

}  // namespace

// The counter gives the rows and counts of the table's own one-by-one counting.
TEST(CodeTableCounter, CountsAsTheTableDoes)
{
    const std::vector<Pair> pairs = {
        {"P01", "別名"}, {"", "佐藤"},  {"P03", ""},   {"", ""},     {"P03", "鈴木"},
        {"", "鈴木"},    {"P02", ""},   {"", "高橋"}, {"P04", "高橋"}, {"", "山田二世"},
    };
    CodeTable expected = Start();
    CodeTable counted = Start();
    CodeTableCounter counter(counted);
    for (const Pair& p : pairs) {
        expected.AddPair(p.code, p.name);
        counter.AddPair(p.code, p.name);
    }
    // 新 is in neither the start rows nor the pairs: its first use adds a row, which the second
    // must find.
    for (const char* name : {"山田", "", "新", "新", "佐藤"}) {
        expected.CountUse(name, false);
        counter.CountUse(name);
    }
    ASSERT_EQ(counted.GetCount(), expected.GetCount());
    for (int i = 1; i <= expected.GetCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(counted.RowAt(i), expected.RowAt(i));
    }
}
