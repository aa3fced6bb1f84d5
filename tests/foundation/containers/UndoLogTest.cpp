/*
 * Tests UndoLog, a list of cell changes grouped by step number in rising order. One step may own
 * several neighbouring records, so FindStep returns a first and last one-based index, with 0, 0
 * for a step that has none. Truncate cuts the log from a given step onwards.
 */
#include <gtest/gtest.h>

#include "foundation/containers/UndoLog.h"

namespace {

// Steps 1, 1, 2, 4: the log of a grid after three edits, one of them touching two cells.
UndoLog SampleLog()
{
    UndoLog log;
    log.AddChange(1, 7, 10, 11, 3, 4);
    log.AddChange(1, 7, 20, 21, 3, 5);
    log.Add(2, 8, 5, 5, 1, 0);
    log.AddChange(4, 7, 0, 1, 9, 9);
    return log;
}

TEST(UndoLog, SkipsStepZeroAndChangesThatChangeNothing)
{
    UndoLog log;
    log.AddChange(1, 7, 5, 5, 0, 0);
    log.AddChange(0, 7, 5, 6, 0, 0);
    log.Add(0, 7, 1, 2, 0, 0);
    EXPECT_EQ(0, log.GetCount());
    log.Add(1, 7, 5, 5, 0, 0);  // a plain record is kept even with equal values
    EXPECT_EQ(1, log.GetCount());
}

TEST(UndoLog, FindsTheRecordsOfOneStep)
{
    UndoLog log = SampleLog();
    struct Case {
        int step;
        UndoLog::StepRange expected;
    };
    const Case cases[] = {{1, {1, 2}}, {2, {3, 3}}, {3, {0, 0}}, {4, {4, 4}}, {5, {0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        EXPECT_EQ(c.expected, log.FindStep(c.step));
    }
    UndoLog single;
    single.AddChange(3, 1, 0, 1, 0, 0);
    single.AddChange(3, 1, 1, 2, 0, 0);
    EXPECT_EQ((UndoLog::StepRange{1, 2}), single.FindStep(3));
}

TEST(UndoLog, TruncateForgetsWhatCouldBeRedone)
{
    UndoLog log = SampleLog();
    // Step 3 has no records, so the search stops at the first later one, index 4 with step 4.
    EXPECT_EQ(4, log.FirstIndexFrom(3));
    log.Truncate(5);
    EXPECT_EQ(4, log.GetCount());
    log.Truncate(2);
    // Steps 2 and 4 are gone; both records of step 1 remain.
    EXPECT_EQ(2, log.GetCount());
    EXPECT_EQ(21, log.At(2).newValue);
    // Indexes outside the log read as an empty record.
    EXPECT_EQ(UndoRecord{}, log.At(3));
    EXPECT_EQ(UndoRecord{}, log.At(0));
}

}  // namespace
