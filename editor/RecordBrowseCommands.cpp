/*
 * Carries out the browsing commands on a record: moving between variations and diagrams, copying,
 * turning the board and showing the record's information. Run maps a command id to one action and
 * answers whether the caller should refresh, or that the id is not handled here. The actions work
 * on the record model, while diagrams are loaded into a model of their own, chosen by
 * diagramIndex, where 0 means none is shown.
 */
#include "editor/RecordBrowseCommands.h"

#include "app/shell/InternalClipboard.h"
#include "foundation/containers/IntArray.h"
#include "ui/board/BoardDisplaySettings.h"
#include "ui/board/views/BoardView.h"

namespace {

// Keys up to this one are treated as main-line moves, larger ones as nodes of variations.
constexpr int kLastMainLineKey = 1000;

}  // namespace

RecordBrowseCommands::Outcome RecordBrowseCommands::Run(int id)
{
    switch (id) {
        case kJumpToVariation:
        case kToVariationButton:
            return JumpToNextVariation() ? Outcome::Refresh : Outcome::NoRefresh;
        case kJumpToDiagram:
        case kToDiagramButton:
            return JumpToNextDiagram() ? Outcome::Refresh : Outcome::NoRefresh;
        case kBackToMainLine:
        case kMainLineButton:
            BackToMainLine();
            return Outcome::Refresh;
        case kNextVariationButton:
            NextVariation();
            return Outcome::Refresh;
        case kPreviousBranchButton:
            model.PreviousBranch();
            return Outcome::Refresh;
        case kNextBranchButton:
            model.NextBranch();
            return Outcome::Refresh;
        case kBestLineButton:
            model.PlayWhileLegal();
            return Outcome::Refresh;
        case kCopy:
            Copy();
            return Outcome::Refresh;
        case kShowRecordInfo:
            // No refresh is asked for: redrawing the board would wipe out the page just drawn.
            ShowRecordInfo();
            return Outcome::NoRefresh;
        default:
            break;
    }
    // Relies on the orientation ids being consecutive. An id added between these bounds would land
    // in Orient, and without a case of its own there it would reset the orientation.
    if (id >= kRotateRight && id <= kResetOrientation) {
        Orient(id);
        return Outcome::Refresh;
    }
    // The remaining ids only move diagramIndex and then share the ShowDiagram call below. With
    // three diagrams, "next" at 3 stays at 3, and "previous" at 1 gives 0, for which ShowDiagram
    // loads nothing.
    const int d = model.diagramIndexes.GetCount();
    switch (id) {
        case kShowDiagramButton:
            diagramIndex = 1;
            break;
        case kPreviousDiagramButton:
            diagramIndex = std::max(diagramIndex - 1, 0);
            break;
        case kNextDiagramButton:
            diagramIndex = std::min(diagramIndex + 1, d);
            break;
        case kEndDiagramButton:
            diagramIndex = 0;
            return Outcome::Refresh;
        default:
            return Outcome::NotMine;
    }
    ShowDiagram();
    return Outcome::Refresh;
}

void RecordBrowseCommands::ShowDiagram()
{
    const int d = model.diagramIndexes.GetCount();
    if (diagramIndex < 1 || diagramIndex > d) {
        return;
    }
    // Two steps of indexing: diagramIndex counts within the model's list, whose entries are places
    // in the record's diagrams. If the list holds 4 and 7, diagramIndex 2 shows the record's
    // diagram 7.
    const ReferenceDiagram& diagram = Record().diagrams[model.diagramIndexes[diagramIndex]];
    diagramModel.ShowCopy(model.position, diagram, diagramIndex, model.turnOrder.NextColour());
    // Loading starts the diagram's board afresh; it plays with the record model's options.
    diagramModel.options = model.options;
}

// To the main-line move from which the first later variation branches.
bool RecordBrowseCommands::JumpToNextVariation()
{
    const GameRecord& record = Record();
    const int index = record.variations.FirstAfterMove(model.Cursor());
    // Indexes here start at 1, so 0 means that no variation follows; the caller then skips the
    // refresh.
    if (index == 0) {
        return false;
    }
    const int p = record.variations[index].key;
    // Inside a variation the moves on the board are not the main line's, so the sequence leading
    // to p is replayed instead of stepping there from the cursor.
    if (model.currentKey > kLastMainLineKey) {
        model.ReplaySequence(p);
        return true;
    }
    model.TruncateAfterCursor();
    model.GoTo(p);
    return true;
}

bool RecordBrowseCommands::JumpToNextDiagram()
{
    // Searches from the current key, not the cursor, and goes to the position the diagram is
    // anchored at. It does not open the diagram: diagramIndex stays as it was.
    const int index = Record().diagrams.FirstAfter(model.currentKey);
    if (index == 0) {
        return false;
    }
    model.ReplaySequence(Record().diagrams[index].anchor);
    return true;
}

void RecordBrowseCommands::BackToMainLine()
{
    model.ToBranchRoot();
}

// Every node below the branch root in key order, then the root again.
void RecordBrowseCommands::NextVariation()
{
    const int k = model.currentKey;
    const int root = Record().variations.RootMove(k);
    IntArray keys;
    Record().variations.CollectSubtree(keys, root);
    // The root is the answer when no larger key is found. With keys 1001, 1002 and 1005 below root
    // 30, being at 1002 leads to 1005, and being at 1005 leads back to 30. The loop takes the
    // first larger key, so it counts on the keys being in ascending order.
    int target = root;
    for (int i = 1; i <= keys.GetCount(); ++i) {
        if (keys[i] > k) {
            target = keys[i];
            break;
        }
    }
    model.ReplaySequence(target);
}

void RecordBrowseCommands::Copy()
{
    InternalClipboard* clip = context.clipboard;
    if (clip == nullptr) {
        return;
    }
    const GameRecord& record = Record();
    clip->Clear();
    clip->record = record;
    clip->position = model.position;
    // The moves that follow are taken from the main line, so they are offered only while the board
    // is on it: at move 50 the text starts with move 51. In a variation hasMoves is left as Clear
    // made it.
    if (model.currentKey <= kLastMainLineKey) {
        clip->moves = record.mainLine.From(model.Cursor() + 1).Text();
        clip->hasMoves = 1;
    }
    clip->turn = model.turnOrder;
    clip->hasRecord = 1;
    clip->hasPosition = 1;
    clip->hasTurn = 1;
}

void RecordBrowseCommands::Orient(int id)
{
    BoardDisplaySettings* settings = context.boardSettings;
    if (settings == nullptr) {
        return;
    }
    // A reference into the board settings, so the turn applies to whatever else draws with the
    // same settings; the record's moves are not changed.
    Orientation& orientation = settings->userOrientation;
    switch (id) {
        case kRotateRight:
            orientation.RotateRight();
            break;
        case kRotateLeft:
            orientation.RotateLeft();
            break;
        case kFlipVertical:
            orientation.FlipVertical();
            break;
        case kFlipHorizontal:
            orientation.FlipHorizontal();
            break;
        case kSwapColours:
            orientation.ToggleColourSwap();
            break;
        default:
            orientation.Reset();
            break;
    }
}

// The page stays on the board until the next redraw.
void RecordBrowseCommands::ShowRecordInfo()
{
    if (boardView == nullptr) {
        return;
    }
    boardView->scene.caption = model.BuildInfoMarkup();
    boardView->Redraw();
    boardView->InvalidateAll();
    // Cleared only after the drawing, so the page is in the picture but the next Redraw leaves it
    // out.
    boardView->scene.caption.clear();
}
