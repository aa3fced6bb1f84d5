/*
 * Exercises a collection's operations over all its records: swapping, code assignment, gathering
 * of distinct values and the choice of playable problems. Each test builds a small collection of
 * titled records, changes a few fields and compares the results. Indices run from 1, and a
 * record's stored position changes only when StorePositions runs again.
 */
#include <gtest/gtest.h>

#include "RecordBuilder.h"
#include "model/search/Collection.h"
#include "model/search/SelectionView.h"
#include "support/TestSupport.h"

using namespace recordbuilder;

namespace {

Collection CollectionOf(int count)
{
    Collection collection;
    for (int i = 1; i <= count; ++i) {
        GameRecord record = MakeRecord(9, MainLineOf(i % 5));
        // The number in the title identifies a record after it has moved.
        record.game.title = "第" + std::to_string(i) + "局";
        collection.records.push_back(record);
    }
    collection.StorePositions();
    return collection;
}

std::vector<std::string> Texts(const StringArray& array)
{
    std::vector<std::string> texts;
    for (int i = 1; i <= array.GetCount(); ++i) {
        texts.push_back(array[i]);
    }
    return texts;
}

}  // namespace

TEST(Collection, SwapExchangesWholeRecordsInRange)
{
    Collection collection = CollectionOf(3);
    collection[1].KeepReadLine("line one");
    collection[1].modified = true;
    collection.Swap(1, 3);
    EXPECT_SJIS_EQ("第3局", collection[1].game.title);
    EXPECT_EQ("line one", collection[3].ReadLine());
    EXPECT_TRUE(collection[3].modified);
    EXPECT_EQ(1, collection[3].position);  // the position field goes with the record

    std::vector<std::string> before;
    for (const GameRecord& record : collection.records) {
        before.push_back(record.Save());
    }
    // Equal indices, and 0 or 4 outside 1..3, must leave every saved record unchanged.
    collection.Swap(2, 2);
    collection.Swap(0, 2);
    collection.Swap(2, 4);
    for (int i = 1; i <= 3; ++i) {
        EXPECT_SJIS_EQ(before[i - 1], collection[i].Save());
    }
    // Reading past the end through the const operator yields the shared default record itself,
    // hence the comparison of addresses.
    EXPECT_EQ(&collection.DefaultRecord(), &std::as_const(collection)[4]);
    collection.StorePositions();
    EXPECT_EQ(3, collection[3].position);
}

TEST(Collection, AssignRecordCodesFillsOnlyTheMissingOnes)
{
    Collection collection = CollectionOf(3);
    collection[2].header.autoCode = 7;
    // Codes continue from the number passed in and the last one given is returned: 101 and 102 go
    // to records 1 and 3, while record 2 keeps 7 and stays unmodified.
    EXPECT_EQ(102, collection.AssignRecordCodes(100));
    EXPECT_EQ(101, collection[1].header.autoCode);
    EXPECT_EQ(7, collection[2].header.autoCode);
    EXPECT_EQ(102, collection[3].header.autoCode);
    EXPECT_TRUE(collection[1].modified);
    EXPECT_FALSE(collection[2].modified);
    EXPECT_TRUE(collection[3].modified);
    // With no code missing, the starting number comes back unchanged.
    EXPECT_EQ(102, collection.AssignRecordCodes(102));
    EXPECT_EQ(3, collection.ClearRecordCodes());
    EXPECT_EQ(0, collection[2].header.autoCode);
}

TEST(Collection, GathersDistinctYearsRanksAndAffiliations)
{
    Collection collection = CollectionOf(3);
    int years[] = {1990, 1985, 1990};
    for (int i = 1; i <= 3; ++i) {
        collection[i].game.dates.first.date.year = years[i - 1];
    }
    collection[1].game.black.rank = "九段";
    collection[1].game.white.rank = "名人";
    collection[2].game.black.rank = "九段";
    collection[3].game.white.affiliation = "関西棋院";
    IntArray gathered;
    // Years come out ascending, though 1990 is met first.
    collection.GatherYears(gathered);
    EXPECT_EQ((std::vector<int>{1985, 1990}), Values(gathered));
    StringArray ranks;
    collection.GatherRanks(ranks);
    // The order expected here is that of first appearance, black before white; an empty rank
    // counts as a value too.
    EXPECT_EQ((std::vector<std::string>{"九段", "名人", ""}), Texts(ranks));
    StringArray affiliations;
    collection.GatherAffiliations(affiliations);
    EXPECT_EQ((std::vector<std::string>{"", "関西棋院"}), Texts(affiliations));
}

TEST(Collection, CountsThePlayableProblems)
{
    Collection collection = CollectionOf(4);
    collection[2].header.dataKind = 62;
    collection[3].header.dataKind = 6;
    // Kind 6 is a problem, but without moves record 3 must drop out, leaving 2 and 4.
    collection[3].mainLine = MoveList();
    collection[4].header.dataKind = 31;
    EXPECT_EQ(2, collection.CountNonEmpty());
    IntArray positions;
    // The stale 9 shows that NonEmptyIndices replaces the array's contents instead of appending.
    positions.Add(9);
    collection.NonEmptyIndices(positions);
    EXPECT_EQ((std::vector<int>{2, 4}), Values(positions));
    SelectionView view = collection.MakeView();
    EXPECT_EQ(&collection, view.GetCollection());
    EXPECT_EQ(0, view.Count());
}
