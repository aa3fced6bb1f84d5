#pragma once

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "EditorTestSupport.h"
#include "editor/recordedit/RecordEditDialog.h"
#include "model/record/GameRecord.h"
#include "support/StoneTestSupport.h"
#include "ui/board/views/BoardView.h"

// The record behind the command tests: honinbo-1941-g1 (kind 9) with hand-built variations
// branching at main-line moves 15 (two nodes deep), 25 and 31, annotations at moves 5 and 12,
// and reference diagrams: two at move 8 (the first without a first player) and one at node
// 1003.
namespace commandtest {

constexpr const char* kFixtureFile = "plain-19x19/honinbo-1941-g1.sgf";
constexpr int kFirstNode = 1001;

// A point where the side to move at the key may play that is not already a continuation.
Move FreeMoveAt(const GameRecord& record, int key, int startX = 3, int startY = 3);

// False when the SGF file is missing.
bool BuildFixture(GameRecord& record);

void StartTest();

// Runs the editor on record `index` of the world with the script.
void RunOn(editortest::EditorWorld& world, int index,
           const std::function<void(RecordEditDialog&)>& script);

// Menu item or button, as the user picks it, with the posted messages run.
void Command(RecordEditDialog& editor, int id);
// Replays the editor's model to the key and refreshes.
void GoToKey(RecordEditDialog& editor, int key);
// Clicks record point (x, y) of a board of the given size as the board shows it.
using testsupport::ClickBoard;

// The stones of the shown position as one text per point row.
std::string StonesText(const Position& position);

// A test on a world whose collection holds the fixture record as its first record (position
// 1); skips when the SGF file is missing.
class FixtureRecordTest : public testing::Test {
protected:
    void SetUp() override;

    GameRecord& Record() { return world.document.records.records[0]; }

    editortest::EditorWorld world;
};

}  // namespace commandtest
