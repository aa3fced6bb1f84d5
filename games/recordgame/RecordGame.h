#pragma once

#include <string>

#include "app/collection/PositionSource.h"
#include "app/shell/PlaySettings.h"
#include "app/shell/SoundFiles.h"
#include "model/info/RecordInfo.h"
#include "model/record/EvalList.h"
#include "model/record/GameRecord.h"
#include "model/view/PlayController.h"

// The engine of the record game: one record's position with the candidate points of the
// position marked (the next main-line move and the first moves of the variations hanging from
// it), and moving along the record.
//
// The main line's passes are played as the record holds them, a pass right after a pass
// included (that is how a game ends); the main line ends before a move that is neither a board
// point nor a pass. Inside a variation the engine never steps onto a pass.
class RecordGame : public PositionSource {
public:
    // Navigation codes of the navigation bar.
    static constexpr int kToStart = 1;
    static constexpr int kBackMany = 2;
    static constexpr int kBackOne = 3;
    static constexpr int kForwardOne = 5;
    static constexpr int kForwardAuto = 6;
    static constexpr int kForwardMany = 7;
    static constexpr int kToEnd = 8;
    // Stepping to the end stops after this many moves whatever the record holds.
    static constexpr int kMaxSteps = 2000;
    // The evaluation of a main-line candidate without an annotation.
    static constexpr int kDefaultEvaluation = 3;
    static constexpr int kHighestEvaluation = 5;

    // The engine's own play settings, kept at their defaults; the shared ones are not used.
    PlaySettings* settings = &ownSettings;
    PlayController controller;
    SoundFiles sounds;
    EvalLists evalLabels;
    // The played record's header and game information.
    RecordInfo info;
    // The played record (not owned); the engine's own empty record until one is set.
    GameRecord* record = &ownRecord;
    int defaultEvaluation = kDefaultEvaluation;
    // 0 the start, 1..1000 a main-line move number, 1000 + n the n-th variation node.
    int currentKey = 0;
    CandidateRowList candidates;

    RecordGame() = default;
    RecordGame(const RecordGame&) = delete;
    RecordGame& operator=(const RecordGame&) = delete;

    // Back to the start of `record`.
    void LoadRecord();
    // The board size, first player and evaluation labels from `info`.
    void Sync();
    // Marks the candidates of the position with the key (a negative key: the key the restored
    // position carries) and shows its note.
    void PrepareMove(int key);

    bool TryPlay(const Move& point, bool sound);
    bool PlayCandidate(const Move& point, bool sound);
    // The next main-line move (a pass included), or inside a variation its only continuation
    // when that is a board point.
    bool StepForward(bool sound);
    void OnFreeClick(const Move& point);

    void Navigate(int code);
    void ToStart();
    void BackMany();
    void BackOne();
    void ForwardMany();
    void ToEnd();
    // Replays from the start along the main line when n lies before the current move.
    void GoTo(int n);

    int MoveNumber() const { return controller.turnOrder.moveNumber; }
    // The number of main-line moves the game plays: board points and passes up to the first
    // other move, at most the last addressable main-line position.
    int MainLineEnd() const;
    // The next step is the main line's pass.
    bool PassIsNext() const { return NextStep().kind == Move::kPass; }
    bool HasNextMove() const { return MoveNumber() < MainLineEnd(); }
    FlagPair NavStates() const;
    void SetSoundFolder(const std::string& folder) { sounds.SetFolder(folder); }

    // What the add-to-collection dialog takes of the shown position.
    const GameRecord& ShownRecord() const override { return *record; }
    const Position& ShownPosition() const override { return controller.position; }
    int ColourToMove() const override { return controller.turnOrder.NextColour(); }
    int ShownKey() const override { return currentKey; }

private:
    void MarkCandidate(const CandidateRow& row);
    int CandidateEvaluation(int key) const;
    void ShowNote();
    // The next move StepForward would play; no move when there is none.
    Move NextStep() const;

    PlaySettings ownSettings;
    GameRecord ownRecord;
};
