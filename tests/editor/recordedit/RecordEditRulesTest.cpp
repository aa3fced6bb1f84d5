/*
 * Each test puts one record into the world's document, prepares the editor on record 1 and hands
 * RunEditor a callback that clicks and checks while the dialog is up. The callback ends by
 * clicking OK, and only after RunEditor returns does the test read the editor's modified flag, in
 * two cases after comparing the record's main line as text. OK is clicked even where nothing may
 * change, so an unmodified result shows that the clicks themselves were refused or only stepped.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "editor/recordedit/RecordEditDialog.h"
#include "foundation/files/FileSystem.h"
#include "platform/Platform.h"
#include "platform/windows/TestHooks.h"
#include "support/TestSupport.h"

using editortest::ClickPoint;
using editortest::EditorWorld;
using editortest::MainLineText;
using editortest::Navigate;
using editortest::RunEditor;

namespace {

void StartTest()
{
    Platform::EnsureApplication();
    // Reset comes before the two settings below so that it cannot undo them.
    TestHooks::Reset();
    TestHooks::EndUnscriptedDialogsAfter(20000);
    TestHooks::InterceptProcessStarts(true);
}

// A 9 x 9 record whose first move takes a stone in a ko; then white has a ko recapture at
// (5, 5), a suicide at (1, 1) and an occupied point at (4, 5).
//
//   x: 1 2 3 4 5 6 7
//   y=1 . B
//   y=2 B
//   y=4       B W
//   y=5     B W . W        black's move 1 at (6, 5) takes (5, 5)
//   y=6       B W
GameRecord KoRecord()
{
    GameRecord record;
    record.header.dataKind = 9;
    record.game.rules.boardSize.SetSquare(9);
    SetupStones& setup = record.game.rules.setup;
    // Colour 1 is black. These stones hold three of the four neighbours of (5, 5), leaving (6, 5)
    // as its last liberty, and both neighbours of (1, 1), so a white stone there would have no
    // liberty and take nothing.
    for (const auto& [x, y] :
         std::vector<std::pair<int, int>>{{2, 1}, {1, 2}, {4, 5}, {5, 4}, {5, 6}}) {
        setup.Add(1, x, y);
    }
    // Colour 2 is white. Once black stands on (6, 5), the stones at (6, 4), (6, 6) and (7, 5)
    // leave it the emptied (5, 5) as its only liberty, which makes the recapture a ko.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{5, 5}, {6, 4}, {6, 6}, {7, 5}}) {
        setup.Add(2, x, y);
    }
    // The capture is a move and not part of the setup, because a ko ban depends on the move just
    // played.
    record.mainLine.AppendMove(Move::At(6, 5));
    return record;
}

class EditorRules : public testing::Test {
protected:
    void SetUp() override { StartTest(); }

    EditorWorld world;
};

}  // namespace

TEST_F(EditorRules, OccupiedSuicideAndKoClicksDoNothing)
{
    world.document.records.records.push_back(KoRecord());
    RecordEditDialog editor;
    world.Prepare(editor, 1);
    RunEditor(editor, [&](RecordEditDialog& e) {
        ClickPoint(e, 6, 5);  // the record's move: played, takes (5, 5)
        ASSERT_EQ(e.model.Cursor(), 1);
        EXPECT_EQ(e.model.position.points.CellAt(Move::At(5, 5)).info.stone, 0);
        // Counted after the legal first move, so that any later increase comes from a refused
        // click.
        const int sounds = world.StoneSounds();
        const struct {
            const char* what;
            int x;
            int y;
        } refused[] = {{"ko", 5, 5}, {"suicide", 1, 1}, {"occupied", 4, 5}, {"occupied", 6, 5}};
        for (const auto& r : refused) {
            SCOPED_TRACE(r.what);
            ClickPoint(e, r.x, r.y);
            // The cursor shows that no step was taken, the count below that nothing was appended;
            // both are 1 after the record's only move.
            EXPECT_EQ(e.model.Cursor(), 1);
            EXPECT_EQ(e.context.record->MainLineCount(), 1);
            EXPECT_TRUE(e.boardView.scene.firstText.empty());
        }
        EXPECT_EQ(world.StoneSounds(), sounds);
        EXPECT_TRUE(TestHooks::MessageBoxLog().empty());
        TestHooks::ClickItem(e, DialogResult::Ok);
    });
    // Playing the move the record already holds is a step, not an edit.
    EXPECT_EQ(editor.modified, 0);
}

TEST_F(EditorRules, AtTheEndANonCandidateAnnotationStillAppends)
{
    world.document.records.records.push_back(KoRecord());
    RecordEditDialog editor;
    world.Prepare(editor, 1);
    RunEditor(editor, [&](RecordEditDialog& e) {
        Navigate(e, RecordViewModel::kToEnd);
        // An annotation that is no candidate, as other models write them.
        CellAnnotation& other = e.model.PointAt(Move::At(8, 8)).annotation;
        other.type = 2;
        other.a.code = 5;
        // The point is empty and the cursor is at the end, so the click adds move 2 despite the
        // annotation.
        ClickPoint(e, 8, 8);
        EXPECT_EQ(e.model.Cursor(), 2);
        TestHooks::ClickItem(e, DialogResult::Ok);
    });
    EXPECT_EQ(MainLineText(world.document.records.records[0]), "6,5 8,8");
    EXPECT_EQ(editor.modified, 1);
}

TEST_F(EditorRules, TheMainLineNeverGrowsPastItsThousandthMove)
{
    GameRecord full;
    full.header.dataKind = 9;
    // Passes leave the board without stones, so the click on (10, 10) can be refused for the
    // length alone.
    for (int i = 0; i < 1000; ++i) {
        full.mainLine.AppendMove(Move{Move::kPass, 0, 0});
    }
    world.document.records.records.push_back(full);
    RecordEditDialog editor;
    world.Prepare(editor, 1);
    RunEditor(editor, [&](RecordEditDialog& e) {
        // Main-line passes stop the stepping: go to the end by replaying the record.
        e.model.ReplaySequence(1000);
        // The model was moved directly, not through the dialog's navigation, so the dialog is
        // refreshed before the click.
        e.Refresh();
        ASSERT_EQ(e.model.Cursor(), 1000);
        const int sounds = world.StoneSounds();
        ClickPoint(e, 10, 10);
        EXPECT_EQ(e.model.Cursor(), 1000);
        EXPECT_EQ(world.StoneSounds(), sounds);
        TestHooks::ClickItem(e, DialogResult::Ok);
    });
    EXPECT_EQ(world.document.records.records[0].MainLineCount(), 1000);
    EXPECT_EQ(editor.modified, 0);
}

TEST_F(EditorRules, ALongRecordFromAFileStaysAsItIs)
{
    GameRecord record;
    if (!editortest::ReadSgf("long-games/two-variations-1394-moves.sgf", record)) {
        GTEST_SKIP() << "no long-games/two-variations-1394-moves.sgf in tests/data/sgf or "
                        "../shared/data/sgf";
    }
    world.document.records.records.push_back(record);
    const std::string before = MainLineText(record);
    RecordEditDialog editor;
    world.Prepare(editor, 1);
    RunEditor(editor, [&](RecordEditDialog& e) {
        // The document holds a copy, so the local record still gives the original length here.
        e.model.ReplaySequence(record.MainLineCount());
        e.Refresh();
        // Clicks x = 1, 7, 13 and 19 on row 19, with the record at its end, where a shorter one
        // could grow.
        for (int x = 1; x <= 19; x += 6) {
            ClickPoint(e, x, 19);
        }
        Navigate(e, RecordViewModel::kToStart);
        Navigate(e, RecordViewModel::kForwardMany);
        TestHooks::ClickItem(e, DialogResult::Ok);
    });
    EXPECT_EQ(MainLineText(world.document.records.records[0]), before);
    EXPECT_EQ(editor.modified, 0);
}
