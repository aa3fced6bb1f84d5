/*
 * Keeps a board in step with a cursor into a list of stored moves. Going to a move rebuilds the
 * board from the start position and replays the history up to it, while playing a move stores it
 * one past the cursor and adds it to the board as it stands. Both paths take position.links.number
 * from the cell saved with the move and then call Refresh, whose virtual RefreshMarks lets a
 * derived model write its own marks.
 */
#include "model/view/RecordViewModel.h"

#include <algorithm>

#include "model/view/StoneSound.h"

RecordViewModel::RecordViewModel()
{
    start.Clear();
    turnOrder.Init(StoneColor::kBlack);
    position.Reset();
}

bool RecordViewModel::Navigate(int code)
{
    // The result tells whether the code is known, not whether the cursor moved: BackOne at the
    // start is refused by GoTo, yet the answer is true. kStop falls to the default.
    switch (code) {
        case kToStart:
            ToStart();
            return true;
        case kBackMany:
            BackMany();
            return true;
        case kBackOne:
            BackOne();
            return true;
        case kForwardOne:
            ForwardOne();
            return true;
        case kForwardAuto:
            ForwardOneAuto();
            return true;
        case kForwardMany:
            ForwardMany();
            return true;
        case kToEnd:
            ToEnd();
            return true;
        default:
            return false;
    }
}

bool RecordViewModel::ToStart()
{
    return GoTo(0);
}

bool RecordViewModel::BackMany()
{
    if (options.singleStep != 0) {
        return BackOne();
    }
    // Clamped because GoTo refuses a negative target: at move 4 with a step of 10 the goal is 0,
    // not -6.
    return GoTo(std::max(0, Cursor() - options.step));
}

bool RecordViewModel::BackOne()
{
    return GoTo(Cursor() - 1);
}

bool RecordViewModel::ForwardOne()
{
    if (!GoTo(Cursor() + 1)) {
        return false;
    }
    AfterForward();
    return true;
}

bool RecordViewModel::ForwardOneAuto()
{
    return ForwardOne();
}

bool RecordViewModel::ForwardMany()
{
    if (options.singleStep != 0) {
        return ForwardOne();
    }
    return GoTo(Cursor() + options.step);
}

bool RecordViewModel::ToEnd()
{
    return GoTo(history.Count());
}

bool RecordViewModel::GoTo(int m)
{
    if (m < 0 || m > history.Count()) {
        return false;
    }
    // With the cursor at 0, Refresh puts the start stones back before the replay below; at another
    // number it would only redo the marks.
    turnOrder.moveNumber = 0;
    position.links.number = 0;
    Refresh();
    for (int i = 1; i <= m; ++i) {
        position.points.ClearSpecials();
        position.PlayMove(history.At(i).move, turnOrder.ColourAt(i), i);
    }
    turnOrder.moveNumber = m;
    const MoveHistoryEntry& entry = history.At(m);
    // The key saved with move m becomes the position's key. The final Refresh must come after
    // this, because MarkRecordCandidates reads it.
    position.links.number = entry.cell.annotation.link.target;
    position.lastMoveCell = entry.cell;
    if (entry.move.IsSet()) {
        position.points.CellAt(entry.move).flags.lastMove = 1;
    }
    Refresh();
    return true;
}

bool RecordViewModel::RefreshMarks()
{
    return true;
}

bool RecordViewModel::MayRebuildStart()
{
    return true;
}

void RecordViewModel::Clear()
{
    start.Clear();
    options.Reset();
    position.Reset();
    turnOrder.Init(StoneColor::kBlack);
    history.Clear();
}

void RecordViewModel::Restart()
{
    turnOrder.Init(start.firstPlayer);
    position.size = start.boardSize;
    Refresh();
}

void RecordViewModel::ResetFromRecord()
{
    start.Clear();
    const RulesInfo& rules = Record().game.rules;
    start.boardSize = rules.boardSize;
    start.setup = rules.setup;
    start.firstPlayer = rules.firstPlayer;
    currentKey = 0;
    Restart();
}

bool RecordViewModel::IsLegal(const Move& move) const
{
    return position.IsLegal(move, turnOrder.NextColour());
}

bool RecordViewModel::PlayMove(const Move& move, bool notify, bool force)
{
    if (!force && !position.points.CellAt(move).annotation.IsCandidate()) {
        return false;
    }
    if (!IsLegal(move)) {
        return false;
    }
    StoreMove(move);
    if (notify) {
        AfterForward();
    }
    Refresh();
    return true;
}

bool RecordViewModel::PlayRecordedMove(const Move& move, bool notify)
{
    if (PlayMove(move, notify, true)) {
        return true;
    }
    StoreMove(move);
    Refresh();
    return true;
}

void RecordViewModel::PlayMoveList(const MoveList& moves)
{
    // Moves go in after the cursor, so a caller that wants the list to begin at move 1 returns to
    // the start first.
    for (int i = 1; i <= moves.Count(); ++i) {
        PlayRecordedMove(moves.MoveAt(i), false);
    }
}

bool RecordViewModel::Refresh()
{
    // The rebuild comes before the marks, since it resets the position they are written on.
    if (Cursor() == 0) {
        RebuildStart();
    }
    return RefreshMarks();
}

void RecordViewModel::RebuildStart()
{
    if (MayRebuildStart()) {
        position.Reset();
        PlaceStartStones();
    }
}

void RecordViewModel::PlaceStartStones()
{
    position.points.ClearAll();
    position.points.ApplySetupStones(start.setup);
    position.captures = start.captures;
}

void RecordViewModel::ClearAnnotations()
{
    position.points.ClearKeepStones();
    position.points.ClearSpecials();
}

void RecordViewModel::StoreMove(const Move& move)
{
    int n = Cursor() + 1;
    // The cursor moves first, so CurrentColour gives the colour of move n and not of the move
    // before it.
    turnOrder.moveNumber = n;
    int colour = turnOrder.CurrentColour();
    // The cell is copied before ClearAnnotations and the new stone change it: its link target is
    // the key GoTo needs to return here.
    MoveHistoryEntry entry{move, position.points.CellAt(move)};
    history.Set(n, entry);
    ClearAnnotations();
    PointCell& played = position.PlayMove(move, colour, 0);
    position.lastMoveCell = entry.cell;
    // A move that placed nothing (an occupied point in a damaged record) leaves the stone
    // already there with its own number.
    if (played.info.stone == colour) {
        played.info.number = n;
    }
    played.flags.lastMove = 1;
    position.links.number = entry.cell.annotation.link.target;
}

void RecordViewModel::AfterForward()
{
    if (sound != nullptr && options.stoneSound != 0) {
        sound->PlayStone();
    }
}

bool RecordViewModel::CanGoForward() const
{
    if (Cursor() < history.Count()) {
        return true;
    }
    // Past the history a step needs an unambiguous candidate: one alone will do, but of three one
    // must be flagged.
    int candidates = position.points.CountCandidates();
    if (candidates == 0) {
        return false;
    }
    return candidates == 1 || position.points.FirstFlaggedCandidate().IsSet();
}
