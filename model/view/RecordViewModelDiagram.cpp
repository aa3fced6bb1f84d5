// The diagram model's operations of RecordViewModel: loading a reference diagram from its
// anchor position, replaying it, editing its start stones and marks, and its print items.

#include <algorithm>

#include "foundation/text/Int.h"
#include "foundation/text/StrUtil.h"
#include "model/view/RecordViewModel.h"

void RecordViewModel::LoadPosition()
{
    if (diagram == nullptr) {
        return;
    }
    Position empty;
    const Position& source = sourcePosition != nullptr ? *sourcePosition : empty;
    Clear();
    start.boardSize = source.size;
    start.firstPlayer = diagram->firstColour;
    if (diagram->setup.IsEmpty()) {
        start.setup.Load(source.points.SetupStonesText());
    } else {
        start.setup = diagram->setup;
    }
    Restart();
    PlayMoveList(diagram->moves);
    GoTo(diagram->shownMove);
    if (copyNote != 0) {
        position.note.comment = diagram->comment;
        position.note.evaluation = diagram->positionEvaluation;
    }
}

// The diagram's moves become the whole history: what was stored beyond them is dropped before
// they are played, so that the move to show can be reached.
void RecordViewModel::ReplayMainLine()
{
    if (diagram == nullptr) {
        return;
    }
    ToStart();
    history.Clear();
    PlayMoveList(diagram->moves);
    GoTo(diagram->shownMove);
}

void RecordViewModel::FlagStartStones()
{
    ToStart();
    position.points.FlagStartStones();
    RefreshMarks();
}

void RecordViewModel::ToggleSetupStone(const Move& point, bool black)
{
    position.points.CellAt(point).info.ToggleSetupStone(black ? StoneColor::kBlack
                                                              : StoneColor::kWhite);
    position.points.ToSetupStones(start.setup);
}

void RecordViewModel::ClickPoint(const Move& move, bool left)
{
    if (left) {
        PlayMove(move, true, true);
    } else {
        BackOne();
    }
}

bool RecordViewModel::CheckStartStones()
{
    int n = Cursor();
    ToStart();
    Position empty;
    const Position& source = sourcePosition != nullptr ? *sourcePosition : empty;
    bool same = true;
    int lines = std::min(start.boardSize.x, 19);
    for (int x = 1; x <= lines && same; ++x) {
        for (int y = 1; y <= lines && same; ++y) {
            same = position.points.CellOf(Move::kPoint, x, y).info.stone ==
                   source.points.CellOf(Move::kPoint, x, y).info.stone;
        }
    }
    GoTo(n);
    return same;
}

void RecordViewModel::SetDiagramMark(const Move& point, const CellMark& mark)
{
    if (diagram != nullptr) {
        diagram->marks.SetMark(point, mark);
    }
}

PrintData RecordViewModel::MakeReferencePrintItem()
{
    PrintData item = MakeFigureItem();
    std::string number = Int{diagramNumber}.ToString();
    StrUtil::ToFullWidth(number);
    item.title1 = "参考図" + number;
    return item;
}

PrintData RecordViewModel::MakeFigureItem() const
{
    PrintData item;
    item.setup.size = start.boardSize;
    item.setup.setup = start.setup;
    // The colour of the first of the figure's moves: the colour of the next one would swap
    // every stone of a figure with an odd number of moves.
    item.firstColour = turnOrder.ColourAt(1);
    item.setup.moves = SnapshotText();
    // A diagram's own evaluation and comment go with the position its board shows; the
    // positions before it carry none.
    item.notes.resize(Cursor() + 1);
    item.notes.back().evaluation = position.note.evaluation;
    item.notes.back().comment = position.note.comment;
    return item;
}
