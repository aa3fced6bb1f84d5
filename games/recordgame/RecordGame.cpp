#include "games/recordgame/RecordGame.h"

#include <algorithm>

#include "model/record/VariationNodeNumber.h"

void RecordGame::LoadRecord()
{
    controller.Reset();
    info.Clear();
    info.header = record->header;
    info.game = record->game;
    Sync();
    PrepareMove(0);
}

void RecordGame::Sync()
{
    controller.boardSize = info.game.rules.boardSize;
    controller.position.size = controller.boardSize;
    controller.turnOrder.firstColour = info.game.rules.firstPlayer;
    evalLabels.FillForType(info.header.dataKind);
}

void RecordGame::PrepareMove(int key)
{
    PointTable& points = controller.position.points;
    points.ClearCandidates();
    // After going back the restored position tells where in the record it stands.
    currentKey = key >= 0 ? key : controller.position.links.number;
    controller.position.links.number = currentKey;
    if (MoveNumber() == 0) {
        points.ClearAll();
        points.PlaceSetupStones(record->game.rules.setup, true, true);
    }
    candidates.Clear();
    record->CandidateMoves(candidates, currentKey);
    for (const CandidateRow& row : candidates) {
        MarkCandidate(row);
    }
    ShowNote();
}

void RecordGame::MarkCandidate(const CandidateRow& row)
{
    CellAnnotation& annotation = controller.position.points.CellAt(row.move).annotation;
    // A variation that starts on the main line's own next point leaves the main line's mark:
    // the game follows the main line, which would otherwise be lost at this position.
    if (IsNodeKey(row.key) && annotation.IsCandidate() && annotation.mainLine) {
        return;
    }
    annotation.type = 1;
    annotation.link.target = row.key;
    annotation.mainLine = !IsNodeKey(row.key);
    annotation.a.code = CandidateEvaluation(row.key);
}

int RecordGame::CandidateEvaluation(int key) const
{
    // A node key past the list gives the list's default node.
    const VariationNode* node = record->NodeForKey(key);
    const int evaluation = node != nullptr ? node->moveEvaluation : defaultEvaluation;
    return evaluation >= 0 && evaluation <= kHighestEvaluation ? evaluation : 0;
}

void RecordGame::ShowNote()
{
    PositionNote& note = controller.position.note;
    note.Clear();
    const VariationNode* node = nullptr;
    if (IsNodeKey(currentKey)) {
        node = record->NodeForKey(currentKey);
    } else {
        const int index = record->annotations.FindByKey(MoveNumber());
        node = index != 0 ? &record->annotations[index] : nullptr;
    }
    if (node != nullptr) {
        note.evaluation = node->positionEvaluation;
        note.comment = node->comment;
    }
}

bool RecordGame::TryPlay(const Move& point, bool sound)
{
    const CellAnnotation& annotation = controller.position.points.CellAt(point).annotation;
    // The record's own pass stands even right after a pass: two passes end a game.
    const bool recordedPass =
        point.kind == Move::kPass && annotation.IsCandidate() && annotation.mainLine;
    if (!recordedPass && !controller.IsLegal(point)) {
        return false;
    }
    if (!settings->freePlay && !annotation.IsCandidate()) {
        return false;
    }
    controller.PlayAndRecord(point);
    if (sound) {
        sounds.PlayStone();
    }
    return true;
}

bool RecordGame::PlayCandidate(const Move& point, bool sound)
{
    const CellAnnotation& annotation = controller.position.points.CellAt(point).annotation;
    const int key = annotation.IsCandidate() ? annotation.link.target : 0;
    if (key == 0 || !TryPlay(point, sound)) {
        return false;
    }
    PrepareMove(key);
    return true;
}

Move RecordGame::NextStep() const
{
    const PointTable& points = controller.position.points;
    Move next = points.FirstFlaggedCandidate();
    // The main line goes on past its passes; a variation's only continuation is played only
    // when it is a board point (a pass node may be its own parent).
    if (next.kind == Move::kPass) {
        return next;
    }
    if (!next.IsSet() && points.CountCandidates() == 1) {
        next = points.NthCandidate(1);
    }
    return next.kind == Move::kPoint ? next : Move{};
}

bool RecordGame::StepForward(bool sound)
{
    const Move next = NextStep();
    return next.IsSet() && PlayCandidate(next, sound);
}

void RecordGame::OnFreeClick(const Move& point)
{
    if (controller.position.points.CellAt(point).annotation.IsCandidate()) {
        PlayCandidate(point, settings->stoneSound != 0);
    } else {
        StepForward(true);
    }
}

void RecordGame::Navigate(int code)
{
    switch (code) {
        case kToStart:
            ToStart();
            break;
        case kBackMany:
            BackMany();
            break;
        case kBackOne:
            BackOne();
            break;
        case kForwardOne:
        case kForwardAuto:
            StepForward(true);
            break;
        case kForwardMany:
            ForwardMany();
            break;
        case kToEnd:
            ToEnd();
            break;
        default:
            break;
    }
}

void RecordGame::ToStart()
{
    controller.GoTo(0);
    PrepareMove(-1);
}

void RecordGame::BackMany()
{
    if (settings->continuousStep) {
        BackOne();
    } else {
        GoTo(MoveNumber() - settings->fastStep);
    }
}

void RecordGame::BackOne()
{
    controller.Back();
    PrepareMove(-1);
}

void RecordGame::ForwardMany()
{
    if (settings->continuousStep) {
        StepForward(false);
    } else {
        GoTo(MoveNumber() + settings->fastStep);
    }
}

void RecordGame::ToEnd()
{
    // A damaged variation tree cannot keep this going for ever.
    for (int step = 0; step < kMaxSteps && StepForward(false); ++step) {
    }
}

void RecordGame::GoTo(int n)
{
    if (n < MoveNumber()) {
        ToStart();
    }
    // A step that fails changes nothing, so every further one would fail the same way.
    for (int steps = n - MoveNumber(); steps > 0 && StepForward(false); --steps) {
    }
}

int RecordGame::MainLineEnd() const
{
    const int last = std::min(record->MainLineCount(), kLastMainLineKey);
    for (int i = 1; i <= last; ++i) {
        const int kind = record->mainLine.MoveAt(i).kind;
        if (kind != Move::kPoint && kind != Move::kPass) {
            return i - 1;
        }
    }
    return last;
}

FlagPair RecordGame::NavStates() const
{
    // Forward is what stepping forward would do: a branch inside a variation is no step (the
    // controller alone would also offer the later moves it keeps).
    return FlagPair{controller.CanGoBack(), NextStep().IsSet()};
}
