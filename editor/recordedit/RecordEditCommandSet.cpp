// Dispatch of the record editor's commands and the edits of the record as a whole: pastes,
// insertions and deletions on the main line, the rest of the main line into a variation, back
// to the state at opening, clearing evaluations and the first player.

#include "editor/recordedit/RecordEditCommandSet.h"

#include "app/shell/InternalClipboard.h"
#include "editor/RecordBrowseCommands.h"
#include "editor/recordedit/RecordEditDialog.h"
#include "formats/collection/CollectionDocument.h"
#include "platform/windows/MessageBox.h"

namespace {

// Takes a command id through a chain of four handlers until one claims it, and edits the editor's
// record in place. An edit here runs in a fixed order: check that it applies, ask where data would
// be lost, change the record, bring the model in line, set the modified flag and refresh the
// editor. ResetModel serves the edits that replace moves, setup or first player and leaves the
// board at the start; the others go through the model or replay to a chosen key. Revert is the one
// edit that clears the modified flag.
constexpr int kLastMainLineKey = 1000;
// The move evaluation 普通, given to converted moves without an annotation.
constexpr int kOrdinaryMove = 3;

}  // namespace

bool RecordEditCommandSet::Run(int id)
{
    // The first handler to return true ends the chain, so an id known to two of them goes to the
    // earlier one.
    return RunBrowse(id) || RunRecordCommand(id) || RunToolCommand(id) || RunRecordInfoCommand(id);
}

bool RecordEditCommandSet::RunBrowse(int id)
{
    // The browse commands are built anew for each id over the editor's own model and diagram
    // state, so they keep nothing between calls. An outcome other than NotMine claims the id, but
    // only Refresh redraws the editor.
    RecordEditDialog& e = editor_;
    RecordBrowseCommands browse(e.model, e.diagramModel, e.diagramIndex, e.context, &e.boardView);
    const RecordBrowseCommands::Outcome outcome = browse.Run(id);
    if (outcome == RecordBrowseCommands::Outcome::Refresh) {
        e.Refresh();
    }
    return outcome != RecordBrowseCommands::Outcome::NotMine;
}

bool RecordEditCommandSet::RunRecordCommand(int id)
{
    switch (id) {
        case kPasteAll:
            PasteAll();
            return true;
        case kPasteMoves:
            PasteMoves();
            return true;
        case kPasteProblem:
            PasteProblem();
            return true;
        case kPasteSetup:
            PasteSetup();
            return true;
        case kInsertOne:
            Insert(1);
            return true;
        case kInsertTwo:
            Insert(2);
            return true;
        case kDeleteThisMove:
            DeleteThisMove();
            return true;
        case kDeleteFromHere:
        case kDeleteFromHereButton:
            DeleteFromHere();
            return true;
        case kToVariation:
            ToVariation();
            return true;
        case kRevert:
            Revert();
            return true;
        case kClearEvaluations:
            ClearEvaluations();
            return true;
        case kSwapFirstPlayer:
            SwapFirstPlayer();
            return true;
        default:
            return false;
    }
}

GameRecord& RecordEditCommandSet::Record()
{
    // A reference to the live record, not a copy: whatever is written through it is changed at
    // once, and only Revert brings the opening state back.
    return *editor_.context.record;
}

bool RecordEditCommandSet::Ask(const char* question)
{
    // Any answer but OK counts as a refusal, and the callers then return before touching the
    // record.
    return MessageBox::Show(question, "", MessageBoxFlags::OkCancel, &editor_) == DialogResult::Ok;
}

bool RecordEditCommandSet::RecordIsEmpty()
{
    // Decides whether a paste must ask first. Only main-line moves and setup stones count; a
    // record with just header data is overwritten without a question.
    return Record().MainLineCount() == 0 && Record().game.rules.setup.Count() == 0;
}

void RecordEditCommandSet::ResetModel()
{
    // Call this after the record has been changed, since the model is rebuilt from what the record
    // holds at that moment.
    editor_.model.ResetFromRecord();
    editor_.model.TruncateAfterCursor();
}

void RecordEditCommandSet::Changed()
{
    editor_.modified = 1;
}

// ---- Pastes ---------------------------------------------------------------------------------

void RecordEditCommandSet::PasteAll()
{
    const InternalClipboard* clip = editor_.context.clipboard;
    if (clip == nullptr || !clip->hasRecord) {
        return;
    }
    // The question is skipped for an empty record; otherwise a refusal leaves everything as it
    // was.
    if (!RecordIsEmpty() && !Ask(kOverwriteData)) {
        return;
    }
    GameRecord& record = Record();
    // The assignment below replaces the record whole, so its own `position` is put aside and
    // restored; otherwise it would take over the clip's.
    const int position = record.position;
    record = clip->record;
    record.position = position;
    // The code copied from the clip belongs to the source record, so it is zeroed before the
    // document assigns codes.
    record.header.autoCode = 0;
    if (editor_.context.document != nullptr) {
        editor_.context.document->AssignRecordCodes(true);
    }
    ResetModel();
    Changed();
    editor_.Refresh();
}

void RecordEditCommandSet::PasteMoves()
{
    const InternalClipboard* clip = editor_.context.clipboard;
    if (clip == nullptr || !clip->hasRecord) {
        return;
    }
    if (!RecordIsEmpty() && !Ask(kOverwriteMoves)) {
        return;
    }
    // Only the main line is replaced; header, rules and setup stones stay those of this record.
    Record().mainLine = clip->record.mainLine;
    ResetModel();
    Changed();
    editor_.Refresh();
}

// A problem made from the copied position: its stones become the setup, the side to move the
// first player and, for a main-line position, the moves that followed it the main line.
void RecordEditCommandSet::PasteProblem()
{
    const InternalClipboard* clip = editor_.context.clipboard;
    // All four parts are needed: header and game come from the record, the setup from the
    // position, the first player from the turn and the main line from the moves.
    if (clip == nullptr || !clip->hasRecord || !clip->hasPosition || !clip->hasMoves ||
        !clip->hasTurn) {
        return;
    }
    if (!RecordIsEmpty() && !Ask(kOverwriteData)) {
        return;
    }
    GameRecord& record = Record();
    record.Clear();
    record.header = clip->record.header;
    record.header.autoCode = 0;
    record.game = clip->record.game;
    // First player and setup must follow the copy of `game`, which would otherwise overwrite them
    // with the source game's.
    record.game.rules.firstPlayer = clip->turn.NextColour();
    record.game.rules.setup.Load(clip->position.points.SetupStonesText());
    record.mainLine = MoveList(clip->moves);
    if (editor_.context.document != nullptr) {
        editor_.context.document->AssignRecordCodes(true);
    }
    ResetModel();
    Changed();
    editor_.Refresh();
}

void RecordEditCommandSet::PasteSetup()
{
    const InternalClipboard* clip = editor_.context.clipboard;
    // A copied position is enough here; unlike the other pastes this one needs no copied record.
    if (clip == nullptr || !clip->hasPosition) {
        return;
    }
    if (!RecordIsEmpty() && !Ask(kOverwriteSetup)) {
        return;
    }
    GameRecord& record = Record();
    // The main line is emptied because its moves were played on the old setup. The first player
    // stays as it was.
    record.mainLine = MoveList();
    record.game.rules.setup.Load(clip->position.points.SetupStonesText());
    ResetModel();
    Changed();
    editor_.Refresh();
}

// ---- Main-line editing ----------------------------------------------------------------------

// A refused insertion (nothing follows, or a full main line) leaves the record unmodified.
void RecordEditCommandSet::Insert(int count)
{
    bool inserted = false;
    for (int i = 0; i < count; ++i) {
        // InsertPass stands on the left so that it runs on each turn; with the operands swapped,
        // `||` would skip it after the first success. If the first of two goes in and the second
        // is refused, the record still counts as modified.
        inserted = editor_.model.InsertPass() || inserted;
    }
    if (inserted) {
        Changed();
    }
    editor_.Refresh();
}

void RecordEditCommandSet::DeleteThisMove()
{
    // Key 0 is the start position, which has no move to delete.
    if (editor_.model.currentKey == 0) {
        return;
    }
    editor_.model.DeleteNode();
    Changed();
    editor_.Refresh();
}

void RecordEditCommandSet::DeleteFromHere()
{
    if (!Ask(kDeleteQuestion)) {
        return;
    }
    editor_.model.DeleteMove();
    Changed();
    editor_.Refresh();
}

// The board keeps its position, now inside the new variation.
void RecordEditCommandSet::ToVariation()
{
    const int k = editor_.model.currentKey;
    // Only a move on the main line can be converted: the start position, a variation key or a key
    // past the last move is ignored without a question.
    if (k > kLastMainLineKey || k < 1 || k > Record().MainLineCount()) {
        return;
    }
    if (!Ask(kToVariationQuestion)) {
        return;
    }
    // Counted before the conversion, because the new variation's first node goes in behind the
    // existing ones. With 12 nodes before, it is node 13 and the replay goes to key 1013.
    const int nodesBefore = Record().variations.GetCount();
    Record().MainLineToVariation(k, kOrdinaryMove);
    editor_.model.ReplaySequence(kLastMainLineKey + nodesBefore + 1);
    Changed();
    editor_.Refresh();
}

void RecordEditCommandSet::Revert()
{
    if (!Ask(kRevertQuestion)) {
        return;
    }
    // The opening copy is copied back, not handed over, so a later Revert can use it again.
    Record() = editor_.initialCopy;
    ResetModel();
    // Cleared instead of calling Changed, since the record again equals its state at opening.
    editor_.modified = 0;
    editor_.Refresh();
}

void RecordEditCommandSet::ClearEvaluations()
{
    if (!Ask(kClearQuestion)) {
        return;
    }
    Record().ClearPositionEvaluations();
    // The moves are unchanged, so the model is only refreshed; ResetModel would take the board
    // back to the start.
    editor_.model.Refresh();
    Changed();
    editor_.Refresh();
}

void RecordEditCommandSet::SwapFirstPlayer()
{
    // A reference, so the assignment below writes straight into the record's rules. Any value
    // other than white becomes white.
    int& first = Record().game.rules.firstPlayer;
    first = first == StoneColor::kWhite ? StoneColor::kBlack : StoneColor::kWhite;
    // The side to move changes from the first move on, so the model is rebuilt from the start.
    ResetModel();
    Changed();
    editor_.Refresh();
}
