#pragma once

#include <cstdint>
#include <string>

#include "foundation/containers/IntArray.h"
#include "model/record/GameRecord.h"
#include "model/record/PrintData.h"
#include "model/rules/BoardSize.h"
#include "model/rules/CaptureCount.h"
#include "model/rules/Position.h"
#include "model/rules/SetupStones.h"
#include "model/rules/TurnOrder.h"
#include "model/view/MoveHistory.h"
#include "model/view/Snapshot.h"

class StoneSound;

// The start of a board model.
struct StartPosition {
    BoardSize boardSize;
    SetupStones setup;
    int firstPlayer = StoneColor::kBlack;
    // Prisoners at the start.
    CaptureCount captures;

    void Clear() { *this = StartPosition(); }
};

struct ViewModelOptions {
    uint8_t stoneSound = 0;
    // The fast commands move one move.
    uint8_t singleStep = 0;
    int32_t step = 10;

    void Reset() { *this = ViewModelOptions(); }
};

// The board model behind every board dialog: the start of a record, the position at the cursor
// and the moves played since the start. The cursor n is the turn order's move number.
//
// Virtual slots, in order: Navigate, ToStart, BackMany, BackOne, ForwardOne, ForwardOneAuto,
// ForwardMany, ToEnd, GoTo, RefreshMarks, MayRebuildStart. The editor family overrides ToEnd,
// GoTo and RefreshMarks; the diagram model RefreshMarks.
//
// The model also carries what its variants work on: the bound record with the current key and
// candidate rows (the editor family), and the bound reference diagram (the diagram model).
// Operations on them do nothing useful before the binding.
class RecordViewModel {
public:
    // Navigation codes of the navigation bar.
    static constexpr int kToStart = 1;
    static constexpr int kBackMany = 2;
    static constexpr int kBackOne = 3;
    static constexpr int kStop = 4;
    static constexpr int kForwardOne = 5;
    static constexpr int kForwardAuto = 6;
    static constexpr int kForwardMany = 7;
    static constexpr int kToEnd = 8;
    // Guard against damaged variation trees whose parent links run in a circle.
    static constexpr int kMaxSteps = 2000;

    StartPosition start;
    ViewModelOptions options;
    StoneSound* sound = nullptr;
    TurnOrder turnOrder;
    Position position;
    MoveHistory history;

    // Editor family.
    GameRecord workingRecord;
    int newNodePositionEvaluation = 0;
    int newNodeMoveEvaluation = 3;
    int currentKey = 0;
    // Forward steps play a main-line pass (or another special move) instead of stopping
    // before it.
    uint8_t stepOverSpecialMoves = 0;
    CandidateRowList candidateRows;
    IntArray diagramIndexes;

    // Diagram model.
    const Position* sourcePosition = nullptr;
    ReferenceDiagram* diagram = nullptr;
    int diagramNumber = 0;
    uint8_t copyNote = 0;
    int hintCode = 0;

    RecordViewModel();
    virtual ~RecordViewModel() = default;
    RecordViewModel(const RecordViewModel&) = default;
    RecordViewModel& operator=(const RecordViewModel&) = default;

    // ---- Virtual slots ----------------------------------------------------------------------
    virtual bool Navigate(int code);
    virtual bool ToStart();
    virtual bool BackMany();
    virtual bool BackOne();
    virtual bool ForwardOne();
    virtual bool ForwardOneAuto();
    virtual bool ForwardMany();
    virtual bool ToEnd();
    // Rebuilds the position after m moves of the history from the start.
    virtual bool GoTo(int m);
    virtual bool RefreshMarks();
    virtual bool MayRebuildStart();

    // ---- Base model -------------------------------------------------------------------------
    int Cursor() const { return turnOrder.moveNumber; }
    void Clear();
    void Restart();
    // The start from the bound record's rules; current key 0; the history stays.
    void ResetFromRecord();
    bool IsLegal(const Move& move) const;
    // Without force only a candidate point is played; an illegal move is refused.
    bool PlayMove(const Move& move, bool notify, bool force);
    // Every move in its turn. A move the rules refuse is still taken in its turn, the way a
    // rebuild replays it, so that it cannot shift the colour of every later move.
    void PlayMoveList(const MoveList& moves);
    bool Refresh();
    void RebuildStart();
    void PlaceStartStones();
    void ClearAnnotations();
    void StoreMove(const Move& move);
    void AfterForward();
    void TruncateAfterCursor() { history.TruncateAfter(Cursor()); }
    MoveList SnapshotText() const { return history.MovesTextUpTo(Cursor()); }
    bool CanGoForward() const;
    FlagPair GetNavigationState() const { return FlagPair{Cursor() > 0, CanGoForward()}; }
    PointCell& PointAt(const Move& move) { return position.points.CellAt(move); }

    // ---- Editor family ----------------------------------------------------------------------
    // The record shown and changed: the bound one, or the model's working record.
    GameRecord& Record() { return boundRecord_ != nullptr ? *boundRecord_ : workingRecord; }
    const GameRecord& Record() const
    {
        return boundRecord_ != nullptr ? *boundRecord_ : workingRecord;
    }
    // nullptr binds the working record again.
    void BindRecord(GameRecord* record) { boundRecord_ = record; }

    bool AppendMove(const Move& move);
    bool ReplaceNextMove(const Move& move);
    // False when the record refuses the insertion (no following move, or a full main line).
    bool InsertMoveAtCursor(const Move& move);
    bool AddVariation(const Move& move) { return InsertMoveAtCursor(move); }
    bool InsertPass();
    bool Pass() { return InsertPass(); }
    void DeleteNode();
    void DeleteMove();
    void PlayOrAddNode(const Move& move);
    void PlayCandidateOrStep(const Move& move);
    bool StepForward(bool notify);
    void PlayWhileLegal();
    void ReplaySequence(int key);
    void ToBranchRoot();
    void PreviousBranch();
    void NextBranch();
    void ShowBranchCounts();
    void ShowCandidateValues();
    bool CheckCandidateEvaluations();
    bool CalculateBestResult() { return CheckCandidateEvaluations(); }
    const VariationNode* CurrentNode() const { return Record().NodeForKey(currentKey); }
    VariationNode MakeNode() const;
    void SetNodeMark(const Move& point, const CellMark& mark);
    bool HasNodeAnnotation() const;
    bool HasEvaluationData() const { return HasNodeAnnotation(); }
    std::string BuildInfoMarkup() const;
    PrintData MakePrintItem() const;

    // ---- Diagram model ----------------------------------------------------------------------
    void LoadPosition();
    void ReplayMainLine();
    void FlagStartStones();
    void FlagStonesAsSetup() { FlagStartStones(); }
    void ToggleSetupStone(const Move& point, bool black);
    void ToggleMark(const Move& point, bool black) { ToggleSetupStone(point, black); }
    void ClickPoint(const Move& move, bool left);
    bool CheckStartStones();
    void SetDiagramMark(const Move& point, const CellMark& mark);
    PrintData MakeReferencePrintItem();
    PrintData MakeFigureItem() const;

protected:
    // The record side: marks the candidates of the current key (the editor family's slot 9).
    bool MarkRecordCandidates();
    // The diagram side: hints the next move and shows the diagram's marks.
    bool MarkDiagramHint();
    // Editor family's slot 8 and slot 7.
    bool StepTo(int m);
    bool StepToEnd();

private:
    // Plays a move from a record or a move list; see PlayMoveList.
    bool PlayRecordedMove(const Move& move, bool notify);
    void MarkCandidate(const CandidateRow& row);
    void ShowNodeOnBoard();

    GameRecord* boundRecord_ = nullptr;
};

// The study board: the base navigation alone.
class StudyBoardModel : public RecordViewModel {};
