// The record editor's tools: conversions, the picture of the position, the comment search,
// evaluations and best results, and the variation and reference-diagram editors.

#include "app/shell/AppConfig.h"
#include "editor/diagrams/ReferenceDiagramDialog.h"
#include "editor/diagrams/VariationEditDialog.h"
#include "editor/recordedit/RecordEditCommandSet.h"
#include "editor/recordedit/RecordEditDialog.h"
#include "editor/tools/NumberInputDialog.h"
#include "editor/tools/PositionPrinting.h"
#include "editor/tools/StoneMoveDialog.h"
#include "editor/tools/TerritoryCountDialog.h"
#include "formats/collection/CollectionDocument.h"
#include "formats/exchange/RecordConverter.h"
#include "foundation/files/writing/UnwrittenFiles.h"
#include "foundation/system/FileDialogParams.h"
#include "model/record/EvalList.h"
#include "platform/windows/MessageBox.h"
#include "ui/bitmaps/BmpFile.h"
#include "ui/board/BoardDisplaySettings.h"

namespace {

// Keys up to and including this one are main-line positions and larger ones lie in a variation, so
// 1000 still belongs to the main line and 1001 does not.
constexpr int kLastMainLineKey = 1000;
constexpr int kDiagonalSymmetry = 6;

// Cuts at the last forward slash: "a/b/c.x" gives "a/b". A path without a slash gives the empty
// string, and so does one whose only slash is its first character.
std::string FolderOf(const std::string& path)
{
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

}  // namespace

// True means that the id belongs to this group, not that anything happened: a declined question or
// a search without a hit still returns true. False is returned only for ids the switch does not
// name.
bool RecordEditCommandSet::RunToolCommand(int id)
{
    switch (id) {
        case kConvertToDisplay:
            ConvertToDisplay();
            return true;
        case kConvertDiagonal:
            if (Ask(kDiagonalQuestion)) {
                Convert(kDiagonalSymmetry, false, false);
            }
            return true;
        case kConvertLifeAndDeath:
            if (Ask(kLifeAndDeathQuestion)) {
                // The identity symmetry leaves the points where they are. The first flag exchanges
                // the colours; the second exchanges the codes and also makes Convert add the pass.
                Convert(Orientation::kIdentity, true, true);
            }
            return true;
        case kSavePicture:
            SavePicture();
            return true;
        case kCommentSearchButton:
            SearchComment();
            return true;
        case kRemoveEvaluationButton:
            RemoveEvaluation();
            return true;
        case kBestResult:
        case kBestResultButton:
            ShowBestResult();
            return true;
        case kCandidateValues:
            editor_.model.ShowCandidateValues();
            editor_.Refresh();
            return true;
        case kCheckCandidates:
            CheckCandidates();
            return true;
        case kFindEvaluationError:
            FindEvaluationError();
            return true;
        case kSpecialButton:
            ShowSpecialResult();
            return true;
        case kVariationEditButton:
            EditVariations();
            return true;
        case kDiagramEditButton:
            EditDiagrams();
            return true;
        case kNumberInput:
            EnterNumbers();
            return true;
        case kMoveStones:
            MoveStones();
            return true;
        case kTerritory:
            CountTerritory();
            return true;
        case kPrint:
            // The last argument is true while a reference diagram is shown instead of the record.
            PositionPrinting::Run(&editor_, editor_.environment, editor_.context.printSettings,
                                  editor_.model, editor_.diagramModel, editor_.diagramIndex > 0);
            return true;
        default:
            return false;
    }
}

// ---- Conversions ----------------------------------------------------------------------------

void RecordEditCommandSet::ConvertToDisplay()
{
    // Turns the record itself into the orientation in which the user views the board. Without
    // settings, or with an orientation that transforms nothing, there is nothing to convert, so it
    // returns before asking.
    const BoardDisplaySettings* settings = editor_.context.boardSettings;
    if (settings == nullptr || !settings->userOrientation.IsTransformed()) {
        return;
    }
    if (Ask(kConvertQuestion)) {
        Convert(settings->userOrientation.symmetry, settings->userOrientation.colourSwap, false);
    }
}

// The life-and-death conversion also puts a pass after the current position, so that the
// shape's next move stays with the side that played it before the colours changed.
void RecordEditCommandSet::Convert(int symmetry, bool colourSwap, bool lifeAndDeath)
{
    // The converter is set up through its fields, which must be filled before Convert() runs.
    // Nothing is copied back afterwards: it works on the record itself.
    RecordConverter converter(Record());
    converter.symmetry = symmetry;
    converter.colourExchange = colourSwap;
    converter.codeExchange = lifeAndDeath;
    converter.Convert();
    // The model still reflects the record as it was before the conversion, so it is refreshed
    // before the pass goes in.
    if (lifeAndDeath) {
        editor_.model.Refresh();
        editor_.model.InsertPass();
    }
    // The reset comes after the pass, so that the model starts again from the finished record.
    // Replaying to the old key is not enough here, since the conversion may touch the whole record
    // and not just one position.
    ResetModel();
    Changed();
    editor_.Refresh();
}

// ---- Picture and search ---------------------------------------------------------------------

void RecordEditCommandSet::SavePicture()
{
    FileDialogParams params;
    params.title = kPictureTitle;
    // The dialog starts in the folder of the open collection. With no document the folder keeps
    // its default.
    if (editor_.context.document != nullptr) {
        params.folder = FolderOf(editor_.context.document->path);
    }
    params.filters.Add().Set(kPictureFilter, "bmp");
    const std::string path = params.Save();
    // No path means that no file was chosen: nothing is written and no message appears.
    if (path.empty()) {
        return;
    }
    int error = 0;
    // The picture comes from the board's offscreen buffer, so it shows the board as last drawn,
    // even where another window covers it.
    if (!BmpFile::SaveWindow(path, editor_.boardView.offscreen.DC(), &error)) {
        // The path on lines of its own, broken where it is longer than a line of the box.
        UnwrittenFiles unwritten;
        unwritten.AddFailure(path, error);
        MessageBox::Show(unwritten.Text("次の画像ファイルに書き込めませんでした。"), "",
                         MessageBoxFlags::Ok | MessageBoxFlags::IconError, &editor_);
    }
}

// The search begins one key after the current position, so pressing the button again moves on to
// the next hit: from key 12 it starts at 13. A result of 0 or less leaves the position as it is,
// without a message.
void RecordEditCommandSet::SearchComment()
{
    const std::string text = editor_.commentSearchEdit.GetText();
    const int key = Record().FindComment(text, editor_.model.currentKey + 1);
    if (key <= 0) {
        return;
    }
    editor_.model.ReplaySequence(key);
    editor_.Refresh();
}

// ---- Evaluations and best results -----------------------------------------------------------

void RecordEditCommandSet::RemoveEvaluation()
{
    // Information on a position is kept in two places: in the node itself for a variation, and in
    // the annotation list, looked up by key, for the main line.
    RecordEditModel& model = editor_.model;
    const int k = model.currentKey;
    GameRecord& record = Record();
    if (k > kLastMainLineKey) {
        VariationNode* node = record.NodeForKey(k);
        if (node == nullptr) {
            return;
        }
        // The node has to stay, being part of the variation, so only its info is overwritten with
        // that of a node made by the model.
        node->CopyInfo(model.MakeNode());
    } else {
        // Indexes count from 1 here, and 0 means that the position has no annotation. Returning
        // then keeps the record from being reported as changed.
        const int index = record.annotations.FindByKey(k);
        if (index == 0) {
            return;
        }
        record.annotations.RemoveAt(index);
    }
    // Replaying to the same key makes the model read the record again; otherwise it could go on
    // showing what was just removed.
    model.ReplaySequence(k);
    Changed();
    editor_.Refresh();
}

// The answer holds for the model's current position only, so callers pair it with currentKey and
// not with another key.
bool RecordEditCommandSet::BlackToMove()
{
    return editor_.model.turnOrder.NextColour() == StoneColor::kBlack;
}

// The list is filled for the record's data kind, so the text found for a code follows the kind of
// record being edited.
std::string RecordEditCommandSet::PositionLabel(int code)
{
    EvalList labels;
    labels.FillPositionEvaluations(Record().header.dataKind);
    return labels.ItemByCode(code).Text();
}

void RecordEditCommandSet::ShowBestResult()
{
    // A result of 0 or less means that none could be worked out, and the message then explains
    // why. Both branches add to the message text, which the refresh at the end brings to the
    // screen.
    const int b = Record().BestResult(editor_.model.currentKey, BlackToMove());
    if (b <= 0) {
        editor_.messageText +=
            "最善結果を計算できませんでした\r\n"
            "本譜・変化図の最終局面に、局面評価のないものがあると\r\n"
            "最善結果を判定する事が出来ません。\r\n"
            "変化図最終局面に評価のないものを探す場合は、\r\n"
            "変化図編集ダイアログで、右下にあるLNボタンを使用して下さい。\r\n";
    } else {
        editor_.messageText +=
            "この後、白黒ともに最善手を打つと、\r\n" + PositionLabel(b) + "になります";
    }
    editor_.Refresh();
}

void RecordEditCommandSet::CheckCandidates()
{
    // Success adds no message; the refresh alone shows the outcome.
    if (!editor_.model.CalculateBestResult()) {
        editor_.messageText +=
            "最善結果を計算できませんでした\r\n"
            "最終局面に、局面評価のないものがあるか、候補評価のないものがあります。";
    }
    editor_.Refresh();
}

void RecordEditCommandSet::FindEvaluationError()
{
    const GameRecord& record = Record();
    // The first search starts at the current position with the side to move there. If it finds
    // nothing, the second starts at key 0, where the side must come from the rules because
    // BlackToMove knows only the current position. At key 50 with the only error at key 20, it is
    // the second search that can find it. Key 0 is a valid hit, so only negative values count as
    // none.
    int key = record.FindEvaluationError(editor_.model.currentKey, BlackToMove());
    if (key < 0) {
        key = record.FindEvaluationError(0, record.game.rules.firstPlayer == StoneColor::kBlack);
    }
    if (key < 0) {
        return;
    }
    // The candidate values belong to the position on the board, so the replay to the faulty
    // position has to come first.
    editor_.model.ReplaySequence(key);
    editor_.model.ShowCandidateValues();
    editor_.Refresh();
}

void RecordEditCommandSet::ShowSpecialResult()
{
    const int b = Record().BestResult(editor_.model.currentKey, BlackToMove());
    // Replaces the message text, where ShowBestResult adds to it.
    editor_.messageText = PositionLabel(b);
    editor_.Refresh();
}

// ---- Variation and reference-diagram editors ------------------------------------------------

void RecordEditCommandSet::EditVariations()
{
    RecordEditDialog& e = editor_;
    VariationEditDialog dialog(&e);
    dialog.environment = e.environment;
    dialog.appConfig = e.context.appConfig;
    dialog.boardSettings = e.context.boardSettings;
    // The dialog gets the editor's own record, not a copy, so its edits are already in place when
    // DoModal returns.
    dialog.record = e.context.record;
    dialog.phrases = e.context.phrases;
    dialog.symbols = e.context.symbols;
    dialog.sourceModel = &e.model;
    dialog.DoModal();
    if (dialog.changed) {
        // The dialog names the key to continue from, as the old key need not fit the edited
        // variations.
        e.model.ReplaySequence(dialog.resultKey);
        Changed();
    }
    e.Refresh();
}

void RecordEditCommandSet::EditDiagrams()
{
    RecordEditDialog& e = editor_;
    ReferenceDiagramDialog dialog(&e);
    dialog.environment = e.environment;
    dialog.boardSettings = e.context.boardSettings;
    dialog.dataKind = Record().header.dataKind;
    // Points into the record, so the edits land there directly. The anchor key ties the dialog to
    // the current position, and a selection of 0 means that no diagram was being shown.
    dialog.diagrams = &Record().diagrams;
    dialog.anchorKey = e.model.currentKey;
    dialog.selected = e.diagramIndex;
    dialog.phrases = e.context.phrases;
    dialog.symbols = e.context.symbols;
    dialog.sourceModel = &e.model;
    dialog.DoModal();
    if (!dialog.changed) {
        return;
    }
    Changed();
    // The model takes in the edited diagrams before one of them is shown again; in the other order
    // the display would rest on the old set.
    e.model.Refresh();
    e.ShowReferenceDiagram();
    e.Refresh();
}

// ---- Editor tools ---------------------------------------------------------------------------

void RecordEditCommandSet::EnterNumbers()
{
    NumberInputDialog dialog(&editor_);
    dialog.environment = editor_.environment;
    dialog.boardSettings = editor_.context.boardSettings;
    dialog.record = editor_.context.record;
    dialog.playSettings = editor_.context.playSettings;
    dialog.DoModal();
    if (!dialog.changed) {
        return;
    }
    // Entering numbers can alter the record's moves, so the model is reset as after a conversion
    // instead of being replayed to its old key.
    ResetModel();
    Changed();
    editor_.Refresh();
}

void RecordEditCommandSet::MoveStones()
{
    StoneMoveDialog dialog(&editor_);
    dialog.environment = editor_.environment;
    dialog.sourceModel = &editor_.model;
    dialog.DoModal();
    if (!dialog.changed) {
        return;
    }
    // The current key is kept and replayed, which rebuilds the position from the moved stones.
    editor_.model.ReplaySequence(editor_.model.currentKey);
    Changed();
    editor_.Refresh();
}

void RecordEditCommandSet::CountTerritory()
{
    TerritoryCountDialog dialog(&editor_);
    dialog.environment = editor_.environment;
    dialog.gameInfo = &Record().game;
    // The count starts from the scene the board is showing, not from the model. No result is read
    // back, so neither Changed nor Refresh follows.
    dialog.sourceScene = &editor_.boardView.scene;
    dialog.DoModal();
}
