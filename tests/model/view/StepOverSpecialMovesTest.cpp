#include <gtest/gtest.h>

#include "RecordBuilder.h"
#include "model/view/RecordEditModel.h"

using recordbuilder::MakeRecord;

namespace {

// Main line: a stone, a pass, a stone, two passes, a stone ("00" is the pass).
constexpr const char* kWithPasses = "44000066000077";

TEST(StepOverSpecialMoves, OffStopsBeforeAPassOnStepsOver)
{
    struct Row {
        bool on;
        int end;
        int afterClick;
    };
    for (const Row row : {Row{false, 1, 1}, Row{true, 7, 2}}) {
        SCOPED_TRACE(row.on);
        GameRecord record = MakeRecord(9, kWithPasses);
        RecordEditModel model;
        model.stepOverSpecialMoves = row.on ? 1 : 0;
        model.BindRecord(&record);
        model.ResetFromRecord();
        model.ToEnd();
        EXPECT_EQ(model.Cursor(), row.end);
        EXPECT_EQ(model.GetNavigationState().canGoForward, !row.on);
        model.GoTo(1);
        // A click off the candidates steps along the record, over the pass when on.
        model.PlayCandidateOrStep(Move::At(9, 9));
        EXPECT_EQ(model.Cursor(), row.afterClick);
    }
}

}  // namespace
