/*
 * Builds a game record with variations, annotations and diagrams on top of an SGF game, and drives
 * the record editor over it. Moves for the variations are not written down but searched for by
 * replaying the record, so each depends on what was added before. Tests call StartTest before an
 * editor runs, which the fixture class does in its set-up, and then issue commands from within the
 * script given to RunOn.
 */
#include "CommandFixture.h"

#include "model/view/RecordEditModel.h"
#include "platform/Platform.h"
#include "platform/windows/TestHooks.h"

namespace commandtest {

// Replays a copy, because the model binds to a record it may change, and tries all 361 points
// once, row by row from the start point, wrapping at the edges. From (3, 3), i = 16 gives (19, 3)
// and i = 17 gives (1, 4). If no point is free, the result is a default Move.
Move FreeMoveAt(const GameRecord& record, int key, int startX, int startY)
{
    GameRecord copy = record;
    RecordEditModel model;
    model.BindRecord(&copy);
    model.ResetFromRecord();
    model.ReplaySequence(key);
    const int size = 19;
    for (int i = 0; i < size * size; ++i) {
        const int x = (startX - 1 + i) % size + 1;
        const int y = (startY - 1 + (startX - 1 + i) / size) % size + 1;
        const Move m = Move::At(x, y);
        if (model.IsLegal(m) && !model.position.points.CellAt(m).annotation.IsCandidate()) {
            return m;
        }
    }
    return Move{};
}

namespace {

// The move is searched for before the node is added, so the parent must already be in the record:
// the call with kFirstNode has to follow the one that creates that node.
void AddNode(GameRecord& record, int parent, int moveEvaluation, const std::string& comment)
{
    VariationNode node;
    node.key = parent;
    node.move = FreeMoveAt(record, parent);
    node.moveEvaluation = moveEvaluation;
    node.positionEvaluation = 0;
    node.comment = comment;
    record.variations.Add(node);
}

void AddAnnotation(GameRecord& record, int key, int positionEvaluation, const std::string& comment)
{
    VariationNode note;
    note.key = key;
    note.moveEvaluation = 3;
    note.positionEvaluation = positionEvaluation;
    note.comment = comment;
    CellMark mark;
    mark.text = "A";
    note.marks.SetMark(Move::At(4, 4), mark);
    record.annotations.InsertOrdered(note);
}

ReferenceDiagram Diagram(int anchor, int firstColour, const std::string& comment)
{
    ReferenceDiagram d;
    d.anchor = anchor;
    d.firstColour = firstColour;
    d.positionEvaluation = 2;
    d.comment = comment;
    d.moves.AppendMove(Move::At(17, 17));
    d.moves.AppendMove(Move::At(17, 3));
    // Equals the number of moves appended above; keep the two in step.
    d.shownMove = 2;
    return d;
}

}  // namespace

bool BuildFixture(GameRecord& record)
{
    if (!editortest::ReadSgf(kFixtureFile, record)) {
        return false;
    }
    record.header.dataKind = 9;
    AddNode(record, 15, 2, "十五手目からの変化");
    AddNode(record, kFirstNode, 3, "その続き");
    AddNode(record, 25, 1, "二十五手目からの変化");
    AddNode(record, 31, 4, "三十一手目からの変化");
    AddAnnotation(record, 5, 4, "五手目の解説");
    AddAnnotation(record, 12, 6, "十二手目の解説");
    record.diagrams.Add(Diagram(8, 0, "第一参考図"));
    record.diagrams.Add(Diagram(8, 2, "第二参考図"));
    record.diagrams.Add(Diagram(1003, 1, "変化の参考図"));
    return true;
}

void StartTest()
{
    Platform::EnsureApplication();
    TestHooks::Reset();
    TestHooks::EndUnscriptedDialogsAfter(20000);
    TestHooks::InterceptProcessStarts(true);
}

void RunOn(editortest::EditorWorld& world, int index,
           const std::function<void(RecordEditDialog&)>& script)
{
    RecordEditDialog editor;
    world.Prepare(editor, index);
    editortest::RunEditor(editor, [&](RecordEditDialog& e) {
        // The editor is ended here, not by the script, so a failed ASSERT that leaves the script
        // early still closes it.
        script(e);
        e.EndDialog(DialogResult::Ok);
    });
}

void Command(RecordEditDialog& editor, int id)
{
    std::string text;
    // Only the result counts: an id that the menu does not know is clicked as a button. The text
    // is dropped.
    if (editor.menu.GetItemText(id, text)) {
        TestHooks::ChooseMenuItem(editor, id);
    } else {
        TestHooks::ClickItem(editor, id);
    }
    TestHooks::PumpEvents();
}

void GoToKey(RecordEditDialog& editor, int key)
{
    editor.model.ReplaySequence(key);
    editor.Refresh();
}

// Gives 19 lines of 19 digits whatever the board size, so two positions can be compared as
// strings; a stone value must stay within 0 to 9 to remain one digit.
std::string StonesText(const Position& position)
{
    std::string text;
    for (int y = 1; y <= 19; ++y) {
        for (int x = 1; x <= 19; ++x) {
            const int stone = position.points.CellOf(Move::kPoint, x, y).info.stone;
            text += static_cast<char>('0' + stone);
        }
        text += '\n';
    }
    return text;
}

void FixtureRecordTest::SetUp()
{
    StartTest();
    GameRecord& record = world.document.records.records.emplace_back();
    // The skip leaves SetUp at once, so the position below is set only on a record that was read.
    if (!BuildFixture(record)) {
        GTEST_SKIP() << "no " << kFixtureFile << " in tests/data/sgf";
    }
    record.position = 1;
}

}  // namespace commandtest
