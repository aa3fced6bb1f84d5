/*
 * Runs the record editor, game-mode and reference diagram models on small records and diagrams and
 * checks the board, candidates, cursor and stored data. The editor tests bind a record, reset the
 * model to move 0, then navigate or edit. Nodes go by key: 0 is the start, a main-line node has
 * its move number, and variation n, counted from 1, has 1000 + n. The editor works on the test's
 * own record, so edits can be read back from that variable.
 */
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "RecordBuilder.h"
#include "model/rules/StoneColor.h"
#include "model/view/GameModeEditModel.h"
#include "model/view/RecordEditModel.h"
#include "model/view/ReplayModel.h"
#include "support/TestSupport.h"

namespace {

using recordbuilder::MakeRecord;

constexpr int B = StoneColor::kBlack;
constexpr int W = StoneColor::kWhite;

// Binds the record and shows its start.
void Open(RecordEditModel& model, GameRecord& record)
{
    // Binding comes first because ResetFromRecord takes no record itself. The model gets an
    // address, so the record must stay alive while it is used.
    model.BindRecord(&record);
    model.ResetFromRecord();
}

const CellAnnotation& Annotation(RecordViewModel& model, int x, int y)
{
    return model.PointAt(Move::At(x, y)).annotation;
}

int StoneAt(const RecordViewModel& model, int x, int y)
{
    return model.position.points.CellOf(Move::kPoint, x, y).info.stone;
}

}  // namespace

TEST(RecordEditModel, MarksTheMainLineMoveAndTheVariationsAsCandidates)
{
    // A move is two characters, x then y, with letters going on from a for 10, so gg is 16-16 and
    // g4 is 16-4. A variation lists its parent key, its move, the move's evaluation and the
    // evaluation of the position reached.
    GameRecord record = MakeRecord(9, "44gg", {{0, "gg", 1, 0}, {0, "g4", 4, 0}});
    RecordEditModel model;
    Open(model, record);
    EXPECT_EQ(3, model.position.points.CountCandidates());
    EXPECT_EQ(3, model.candidateRows.GetCount());
    EXPECT_TRUE(Annotation(model, 4, 4).mainLine);
    EXPECT_EQ(3, Annotation(model, 4, 4).a.code) << "no annotation: the new-node evaluation";
    EXPECT_EQ(1, Annotation(model, 4, 4).link.target);
    EXPECT_FALSE(Annotation(model, 16, 16).mainLine);
    EXPECT_EQ(1001, Annotation(model, 16, 16).link.target);
    EXPECT_EQ(1, Annotation(model, 16, 16).a.code);
    EXPECT_EQ(4, Annotation(model, 16, 4).a.code);

    // The current key follows the moves played.
    EXPECT_TRUE(model.PlayMove(Move::At(16, 4), true, false));
    EXPECT_EQ(1002, model.currentKey);
    model.BackOne();
    EXPECT_EQ(0, model.currentKey);
    model.ForwardOne();
    EXPECT_EQ(1, model.currentKey) << "forward follows the main line";
}

TEST(RecordEditModel, StepForwardFollowsTheRecord)
{
    // Main line 4-4, pass; a variation from move 1 and one hanging from the last main move.
    GameRecord record = MakeRecord(9, "4400", {{1, "gg", 3, 0}});
    RecordEditModel model;
    Open(model, record);
    EXPECT_TRUE(model.StepForward(false));
    EXPECT_EQ(1, model.currentKey);
    // The variation on 16-16 is a candidate here too, but with a pass next on the main line it is
    // not played instead.
    EXPECT_FALSE(model.StepForward(false)) << "a main-line pass stops stepping";
    EXPECT_EQ(1, model.Cursor());

    GameRecord end = MakeRecord(9, "44", {{1, "gg", 3, 0}});
    Open(model, end);
    model.StepForward(false);
    EXPECT_TRUE(model.StepForward(false)) << "the only candidate at the end of the main line";
    EXPECT_EQ(1001, model.currentKey);
    EXPECT_EQ(W, StoneAt(model, 16, 16));
    EXPECT_FALSE(model.StepForward(false));
}

TEST(RecordEditModel, GoToForwardStepsAtMostToTheEnd)
{
    GameRecord record = MakeRecord(9, "44ggg44g");
    RecordEditModel model;
    Open(model, record);
    model.GoTo(2);
    // From move 2 this asks for five steps and gets two, which still counts as success. From move
    // 4 no step is left, so GoTo(9) returns false.
    EXPECT_TRUE(model.GoTo(7));
    EXPECT_EQ(4, model.Cursor()) << "only two moves were left";
    EXPECT_FALSE(model.GoTo(9));
    EXPECT_TRUE(model.GoTo(1));
    EXPECT_EQ(1, model.currentKey);
    EXPECT_TRUE(model.ToEnd());
    EXPECT_EQ(4, model.Cursor());
    EXPECT_TRUE(model.Navigate(RecordViewModel::kToStart));
    EXPECT_TRUE(model.Navigate(RecordViewModel::kToEnd));
    EXPECT_EQ(4, model.Cursor()) << "the editor's end is the record's end, not the history's";
}

TEST(RecordEditModel, RecordWithAnIllegalMoveIsSteppedInTurn)
{
    // Move 2 is white on black's stone; moves 3 and 4 keep their colours.
    GameRecord record = MakeRecord(9, "4444ggg4");
    RecordEditModel model;
    Open(model, record);
    // The cursor counts the refused move as well, so four moves end at 4. Colours go by move
    // number: 3 is black on 16-16 and 4 is white on 16-4, although move 2 placed nothing.
    EXPECT_TRUE(model.ToEnd());
    EXPECT_EQ(4, model.Cursor());
    EXPECT_EQ(B, StoneAt(model, 4, 4));
    EXPECT_EQ(B, StoneAt(model, 16, 16));
    EXPECT_EQ(W, StoneAt(model, 16, 4));
    EXPECT_EQ(4, model.currentKey);
    model.ReplaySequence(3);
    EXPECT_EQ(3, model.Cursor());
    EXPECT_EQ(B, StoneAt(model, 16, 16));
}

// PlayOrAddNode follows a candidate that is already there, variation or main line, and adds a node
// for a free point without one. Going back to the start between the calls shows that neither a
// repeated variation nor the main-line move makes a second node.
TEST(RecordEditModel, PlayOrAddNodeMakesOneNodeAndFollowsIt)
{
    GameRecord record = MakeRecord(9, "44");
    RecordEditModel model;
    Open(model, record);
    model.PlayOrAddNode(Move::At(10, 10));
    ASSERT_EQ(1, record.variations.GetCount());
    // The parent is key 0, the node shown when the move was played.
    EXPECT_EQ(0, record.variations[1].key);
    EXPECT_EQ(3, record.variations[1].moveEvaluation);
    EXPECT_EQ(1001, model.currentKey);
    EXPECT_EQ(B, StoneAt(model, 10, 10));

    model.BackOne();
    model.PlayOrAddNode(Move::At(10, 10));  // now a candidate
    model.BackOne();
    model.PlayOrAddNode(Move::At(4, 4));
    EXPECT_EQ(1, record.variations.GetCount());
    EXPECT_EQ(1, model.currentKey);
    model.PlayOrAddNode(Move::At(4, 4));  // occupied: nothing
    EXPECT_EQ(1, model.Cursor());
}

// A main-line node has an annotation entry just while there is something to store: an empty mark
// makes none, the text A makes one with key 1, and clearing that mark removes it.
TEST(RecordEditModel, NodeMarksCreateAndRemoveMainLineAnnotations)
{
    GameRecord record = MakeRecord(9, "44gg");
    RecordEditModel model;
    Open(model, record);
    model.GoTo(1);
    model.SetNodeMark(Move::At(3, 3), CellMark());
    EXPECT_EQ(0, record.annotations.GetCount());
    EXPECT_FALSE(model.HasNodeAnnotation());

    CellMark mark;
    mark.text = "A";
    model.SetNodeMark(Move::At(3, 3), mark);
    ASSERT_EQ(1, record.annotations.GetCount());
    EXPECT_EQ(1, record.annotations[1].key);
    EXPECT_TRUE(model.HasNodeAnnotation());
    // SetNodeMark has written to the record; the board cells are refreshed from it before PointAt
    // is read.
    model.Refresh();
    EXPECT_EQ("A", model.PointAt(Move::At(3, 3)).mark.text);

    model.SetNodeMark(Move::At(3, 3), CellMark());
    EXPECT_EQ(0, record.annotations.GetCount()) << "nothing left behind";
}

// The edits build on one another, so their order matters. Inserting leaves the cursor where it is,
// while appending and replacing also play the new move.
TEST(RecordEditModel, InsertsAndDeletesAtTheCursor)
{
    GameRecord record = MakeRecord(9, "44gg");
    RecordEditModel model;
    Open(model, record);
    model.GoTo(1);
    model.InsertPass();
    EXPECT_EQ(MoveList("4400gg"), record.mainLine);
    EXPECT_EQ(1, model.Cursor()) << "the cursor stays";
    EXPECT_EQ(Move::kPass, model.position.points.FirstFlaggedCandidate().kind);

    EXPECT_FALSE(model.StepForward(false)) << "stepping stops in front of the pass";
    // StepForward will not cross the pass, so the end is reached by key. Appended there, 3-3
    // becomes move 4 and is therefore white's.
    model.ReplaySequence(3);
    EXPECT_EQ(3, model.currentKey);
    model.AppendMove(Move::At(3, 3));
    EXPECT_EQ(MoveList("4400gg33"), record.mainLine);
    EXPECT_EQ(4, model.Cursor()) << "appended and played at once";
    EXPECT_EQ(4, model.currentKey);
    EXPECT_EQ(W, StoneAt(model, 3, 3));

    model.GoTo(1);
    model.ReplaceNextMove(Move::At(5, 5));
    EXPECT_EQ(MoveList("4455gg33"), record.mainLine);
    EXPECT_EQ(2, model.currentKey);

    // The cursor is on move 2, and deletion takes that move and the two behind it. Cursor and
    // history shrink with the record, so neither points past its end.
    model.DeleteMove();
    EXPECT_EQ(MoveList("44"), record.mainLine);
    EXPECT_EQ(1, model.Cursor());
    EXPECT_EQ(1, model.history.Count());
}

TEST(RecordEditModel, BranchCountsAndCandidateValues)
{
    GameRecord record = MakeRecord(9, "a1a2a3a4a5a6a7a8a9aaabac");
    RecordEditModel model;
    Open(model, record);
    model.GoTo(10);
    model.ShowBranchCounts();
    // The mark sits on the candidate, move 11 of 12, and counts the moves after it: 12 - 11 = 1.
    EXPECT_EQ("1", model.PointAt(Move::At(10, 11)).mark.text) << "move 12 follows";

    GameRecord problem = MakeRecord(62, "", {{0, "44", 1, 6290}, {0, "33", 3, 6105}});
    Open(model, problem);
    model.ShowCandidateValues();
    // The last two digits are shown without a leading zero: 6290 gives 90 and 6105 gives 5.
    EXPECT_EQ("90", model.PointAt(Move::At(4, 4)).mark.text);
    EXPECT_EQ("5", model.PointAt(Move::At(3, 3)).mark.text);
}

TEST(RecordEditModel, CandidateCheckNeedsEveryEvaluation)
{
    GameRecord record = MakeRecord(62, "", {{0, "44", 1, 6290}, {0, "33", 3, 0}});
    RecordEditModel model;
    Open(model, record);
    EXPECT_FALSE(model.CheckCandidateEvaluations()) << "a final position without evaluation";
    // This changes the record directly and not through the model, so Refresh follows before the
    // check is repeated.
    record.variations[2].positionEvaluation = 6105;
    model.Refresh();
    EXPECT_TRUE(model.CheckCandidateEvaluations());
}

TEST(RecordEditModel, InformationPageOfAnEmptyRecord)
{
    RecordEditModel model;
    std::string page = model.BuildInfoMarkup();
    std::string expected =
        "<head><FontBase name=\"\" size=\"8,16\" color=\"40,100,80\" bold=\"0\">"
        "<Page name=Main  LineHeight=20 bgcolor=#ffffff bghalf=0.7 yohaku=5,5,5,5>"
        "<font color=#555599 bold=1>タイトル</font> <br>"
        "<font color=#555599 bold=1>棋戦名:</font> <br>"
        "<font color=#555599 bold=1>黒　番:</font> <br>"
        "<font color=#555599 bold=1>白　番:</font> <br>"
        "<font color=#555599 bold=1>解　説:</font> <br>"
        "<font color=#555599 bold=1>聞　手:</font> <br>"
        "<font color=#555599 bold=1>結　果:</font> <br>"
        "<font color=#555599 bold=1>備　考:</font> <br>"
        "<font color=#555599 bold=1>本譜手数:</font> 0<br>"
        "<font color=#555599 bold=1>変化手数:</font> 0<br>"
        "<font color=#555599 bold=1>本譜評価:</font> 0<br>"
        "<font color=#555599 bold=1>参考図数:</font> 0<br>";
    EXPECT_SJIS_EQ(expected, page);

    GameRecord record = MakeRecord(9, "44gg", {{1, "33", 3, 0}});
    record.game.title = "名局";
    // Binding is enough for the page, without ResetFromRecord: the title and the counts, two
    // main-line moves and one variation, come from the record.
    model.BindRecord(&record);
    page = model.BuildInfoMarkup();
    EXPECT_NE(std::string::npos, page.find("タイトル</font> <labe text=\"名局\"><br>"));
    EXPECT_NE(std::string::npos, page.find("本譜手数:</font> 2<br>"));
    EXPECT_NE(std::string::npos, page.find("変化手数:</font> 1<br>"));
}

// The cursor decides how much is printed: at move 0 all three moves, at move 2 the first two. The
// figure item is cut the same way but has no title, and its first colour is that of move 1, not of
// the side to play next.
TEST(RecordEditModel, PrintItemOfTheRecordAndOfTheFigure)
{
    GameRecord record = MakeRecord(9, "44gg33");
    record.game.title = "名局";
    record.game.rules.setup.black = MoveList("jj");
    RecordEditModel model;
    Open(model, record);
    PrintData whole = model.MakePrintItem();
    EXPECT_EQ(MoveList("44gg33"), whole.setup.moves) << "at move 0 the whole main line";
    EXPECT_EQ(MoveList("jj"), whole.setup.setup.black);
    EXPECT_SJIS_EQ("名局", whole.info.game.title);
    model.GoTo(2);
    EXPECT_EQ(MoveList("44gg"), model.MakePrintItem().setup.moves);
    PrintData figure = model.MakeFigureItem();
    EXPECT_EQ(MoveList("44gg"), figure.setup.moves);
    EXPECT_EQ(B, figure.firstColour) << "the colour of the first move";
    EXPECT_TRUE(figure.info.game.title.empty());
    model.GoTo(3);
    EXPECT_EQ(B, model.MakeFigureItem().firstColour) << "an odd number of moves: still black";
}

// The notes of a print item, one text a position: "evaluation:comment".
std::string NotesText(const PrintData& item)
{
    std::string text;
    for (const PositionNote& note : item.notes) {
        text += "[" + std::to_string(note.evaluation) + ":" + note.comment + "]";
    }
    return testsupport::Readable(text);
}

// A print item carries, for every position along its moves, the evaluation and comment the
// board shows there: the main-line annotations by move number, and past a branch the
// variation nodes the moves went through.
TEST(RecordEditModel, PrintItemCarriesTheNoteOfEveryPositionAlongItsMoves)
{
    using recordbuilder::Annotate;
    // Main line 4-4, g-g, 3-3, p-p; a variation from move 2 (j-j, then k-k).
    GameRecord record = MakeRecord(9, "44gg33pp", {{2, "jj", 3, 5}, {1001, "kk", 3, 0}});
    record.variations[1].comment = "変化の一手目";
    record.variations[2].comment = "変化の二手目\r\n二行目";
    // Of the two numbers after the key, the second reaches the notes: 7 for move 2, 8 for move 4.
    // Moves 1 and 3 have no annotation and must still give an entry, [0:].
    Annotate(record, 0, 3, 0, "初形");
    Annotate(record, 2, 3, 7, "二手目");
    Annotate(record, 4, 3, 8, "最終局面");
    struct Case {
        const char* where;
        int key;  // -1: the start, where the item is the whole main line
        const char* notes;
    };
    const Case cases[] = {
        {"start", -1, "[0:初形][0:][7:二手目][0:][8:最終局面]"},
        {"main line", 3, "[0:初形][0:][7:二手目][0:]"},
        {"variation", 1002, "[0:初形][0:][7:二手目][5:変化の一手目][0:変化の二手目\r\n二行目]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        RecordEditModel model;
        Open(model, record);
        if (c.key >= 0) {
            model.ReplaySequence(c.key);
            ASSERT_EQ(c.key, model.currentKey);
        }
        const PrintData item = model.MakePrintItem();
        // The start position takes one entry more: key 1002 is reached through 1, 2, 1001 and
        // 1002, so four moves give five notes.
        EXPECT_EQ(static_cast<size_t>(item.setup.moves.Count() + 1), item.notes.size());
        EXPECT_EQ(testsupport::Readable(c.notes), NotesText(item));
        // At the start the item runs on to the end of the main line, so its last note is not the
        // one on the board.
        if (c.key >= 0) {
            // The last entry is what the board shows now.
            EXPECT_EQ(model.position.note.evaluation, item.notes.back().evaluation);
            EXPECT_SJIS_EQ(model.position.note.comment, item.notes.back().comment);
        }
    }
}

// A reference diagram's evaluation and comment go with the position its board shows, the
// positions before it carry none, and a position past the item's moves has no note.
TEST(ReplayModel, FigureItemCarriesTheDiagramsNoteAtThePositionShown)
{
    ReferenceDiagram diagram;
    diagram.moves = MoveList("44gg33");
    diagram.shownMove = 2;
    diagram.firstColour = B;
    diagram.comment = "黒の打ち込み\r\nが成立する";
    diagram.positionEvaluation = 7;
    ReplayModel model;
    model.diagram = &diagram;
    model.copyNote = 1;
    model.LoadPosition();
    const PrintData item = model.MakeReferencePrintItem();
    EXPECT_EQ(testsupport::Readable("[0:][0:][7:黒の打ち込み\r\nが成立する]"), NotesText(item));
    // The notes end at index 2, so 3 and -1 lie outside on either side and give a default note.
    EXPECT_EQ(PositionNote(), item.NoteAfter(3));
    EXPECT_EQ(PositionNote(), item.NoteAfter(-1));
    EXPECT_EQ(7, item.NoteAfter(2).evaluation);
}

TEST(GameModeEditModel, JudgesAndRepliesWithABestCandidate)
{
    GameRecord record = MakeRecord(4, "", {{0, "44", 1, 0}, {0, "33", 1, 0}, {0, "55", 3, 0}});
    GameModeEditModel model;
    model.BindRecord(&record);
    std::set<int> played;
    // The reply varies among the best moves, and both must turn up within 40 rounds. If they were
    // equally likely and the rounds independent, one would be missed with a chance of 2 to the
    // power of -39.
    for (int i = 0; i < 40; ++i) {
        model.ResetFromRecord();
        model.GoTo(0);
        EXPECT_TRUE(model.IsBestCandidate(Move::At(4, 4)));
        EXPECT_TRUE(model.IsBestCandidate(Move::At(3, 3)));
        EXPECT_FALSE(model.IsBestCandidate(Move::At(5, 5)));
        EXPECT_FALSE(model.IsMainLineCandidate(Move::At(4, 4)));
        ASSERT_TRUE(model.PlayBestCandidate());
        played.insert(model.currentKey);
    }
    EXPECT_EQ((std::set<int>{1001, 1002}), played);
    EXPECT_FALSE(model.PlayBestCandidate()) << "no candidate after the reply";
}

// LoadPosition combines the source position's stones, or the diagram's own setup stones if it has
// some, with the moves up to shownMove and a hint for the move after it.
TEST(ReplayModel, DiagramStartsFromTheSourcePositionUnlessItHasStones)
{
    Position source;
    source.points.CellOf(Move::kPoint, 10, 10).info.stone = W;
    ReferenceDiagram diagram;
    diagram.moves = MoveList("4433");
    diagram.firstColour = W;
    diagram.shownMove = 1;
    diagram.comment = "参考";
    diagram.positionEvaluation = 7;
    ReplayModel model;
    model.sourcePosition = &source;
    model.diagram = &diagram;
    model.copyNote = 1;
    model.hintCode = 2;
    model.LoadPosition();
    EXPECT_EQ(1, model.Cursor());
    EXPECT_EQ(W, StoneAt(model, 10, 10));
    EXPECT_EQ(W, StoneAt(model, 4, 4)) << "white plays first";
    EXPECT_EQ(0, StoneAt(model, 3, 3));
    // With shownMove at 1, the second move, 3-3, is not played but marked as a candidate carrying
    // hintCode.
    EXPECT_TRUE(model.PointAt(Move::At(3, 3)).annotation.IsCandidate()) << "the hint";
    EXPECT_EQ(2, model.PointAt(Move::At(3, 3)).annotation.a.code);
    EXPECT_SJIS_EQ("参考", model.position.note.comment);
    EXPECT_EQ(7, model.position.note.evaluation);
    EXPECT_TRUE(model.CheckStartStones());

    // A single setup stone of its own replaces the source stones altogether, so 10-10 becomes
    // empty.
    diagram.setup.black = MoveList("jj");
    model.LoadPosition();
    EXPECT_EQ(0, StoneAt(model, 10, 10));
    EXPECT_EQ(B, StoneAt(model, 19, 19));
    EXPECT_FALSE(model.CheckStartStones());
    EXPECT_EQ(1, model.Cursor()) << "the check comes back to the move shown";
}

TEST(ReplayModel, ReplayMainLineReachesTheMoveToShow)
{
    ReferenceDiagram diagram;
    diagram.moves = MoveList("44gg33");
    diagram.shownMove = 2;
    diagram.firstColour = B;
    ReplayModel model;
    model.diagram = &diagram;
    model.diagramNumber = 12;
    model.LoadPosition();
    model.ToEnd();
    // This forced move is not in the diagram, so ReplayMainLine has to drop it as well as return
    // to shownMove.
    model.PlayMove(Move::At(5, 5), false, true);
    model.ReplayMainLine();
    EXPECT_EQ(2, model.Cursor());
    EXPECT_EQ(3, model.history.Count()) << "the diagram's moves, nothing beyond";
    EXPECT_SJIS_EQ("参考図１２", model.MakeReferencePrintItem().title1);

    model.ToStart();
    // The stone must go into the start setup and not just onto the shown board, or going forward
    // and back would lose it.
    model.ToggleSetupStone(Move::At(1, 1), true);
    model.ForwardOne();
    model.ToStart();
    EXPECT_EQ(MoveList("11"), model.start.setup.black);
    EXPECT_EQ(B, StoneAt(model, 1, 1));
}
