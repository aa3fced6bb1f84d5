// The record editor's dialogs on the record's information: data and game information, the
// main-line annotations, one position's evaluation, the setup stones, the settings, sticky
// notes and adding the position to another collection.

#include "app/collection/AddToCollectionDialog.h"
#include "app/recordinfo/DataInfoDialog.h"
#include "app/recordinfo/GameInfoDialog.h"
#include "app/recordinfo/HandicapDialog.h"
#include "app/recordinfo/PositionInfoDialog.h"
#include "app/recordinfo/PositionInfoListDialog.h"
#include "editor/BoardDialogParts.h"
#include "editor/recordedit/RecordEditCommandSet.h"
#include "editor/recordedit/RecordEditDialog.h"
#include "formats/collection/CollectionDocument.h"

namespace {

constexpr int kLastMainLineKey = 1000;

}  // namespace

bool RecordEditCommandSet::RunRecordInfoCommand(int id)
{
    switch (id) {
        case kAddToCollection:
            AddToCollection();
            return true;
        case kDataInfo:
            EditDataInfo();
            return true;
        case kGameInfo:
        case kGameInfoButton:
            EditGameInfo();
            return true;
        case kAnnotationList:
            EditAnnotationList();
            return true;
        case kEvaluateButton:
            Evaluate();
            return true;
        case kHandicapButton:
            EditSetupStones();
            return true;
        case kOptions:
            EditOptions();
            return true;
        case kStickyNoteButton:
            StickNote();
            return true;
        default:
            return false;
    }
}

// Writes nothing into the record; no refresh.
void RecordEditCommandSet::AddToCollection()
{
    RecordEditDialog& e = editor_;
    if (e.context.appConfig == nullptr) {
        return;
    }
    AddToCollectionDialog dialog(&e);
    dialog.environment = e.environment;
    dialog.appConfig = e.context.appConfig;
    dialog.model = &e.model;
    if (e.context.document != nullptr) {
        dialog.openPath = e.context.document->path;
    }
    dialog.DoModal();
}

void RecordEditCommandSet::EditDataInfo()
{
    RecordEditDialog& e = editor_;
    DataInfoDialog dialog(&e);
    dialog.environment = e.environment;
    dialog.document = e.context.document;
    dialog.record = e.context.record;
    dialog.DoModal();
    if (!dialog.changed) {
        return;
    }
    Changed();
    e.boardViews.SetDataKind(Record().header.dataKind);
    ResetModel();
    e.Refresh();
}

// The board starts again from move 0 only when the rules (board size, first player, setup
// stones) changed.
void RecordEditCommandSet::EditGameInfo()
{
    RecordEditDialog& e = editor_;
    GameInfoDialog dialog(&e);
    dialog.environment = e.environment;
    dialog.document = e.context.document;
    dialog.recordPosition = Record().position;
    dialog.source = &Record().game;
    dialog.DoModal();
    if (!dialog.changed) {
        return;
    }
    Changed();
    if (dialog.rulesChanged) {
        ResetModel();
    }
    e.Refresh();
}

void RecordEditCommandSet::EditAnnotationList()
{
    RecordEditDialog& e = editor_;
    PositionInfoListDialog dialog(&e);
    dialog.source = &Record().annotations;
    dialog.selectKey = e.model.currentKey;
    dialog.DoModal();
    if (!dialog.changed) {
        return;
    }
    Changed();
    e.model.Refresh();
    e.Refresh();
}

// The position's annotation, or a new one, edited on a copy. A move evaluation the radios
// cannot show (the codes of 10 and above of most data kinds) is kept when the user checked no
// radio, rather than stored as "none checked".
void RecordEditCommandSet::Evaluate()
{
    RecordEditDialog& e = editor_;
    const int k = e.model.currentKey;
    const VariationNode* existing = Record().NodeForKey(k);
    if (existing == nullptr && k > kLastMainLineKey) {
        return;
    }
    PositionInfoDialog dialog(&e);
    dialog.environment = e.environment;
    dialog.dataKind = Record().header.dataKind;
    dialog.positionKey = k;
    dialog.phrases = e.context.phrases;
    if (existing != nullptr) {
        dialog.node = *existing;
    } else {
        dialog.node = e.model.MakeNode();
        dialog.node.key = k;
    }
    const int storedMoveEvaluation = dialog.node.moveEvaluation;
    dialog.DoModal();
    if (!dialog.changed) {
        return;
    }
    if (dialog.node.moveEvaluation < 0) {
        dialog.node.moveEvaluation = storedMoveEvaluation;
    }
    if (VariationNode* node = Record().NodeForKey(k)) {
        *node = dialog.node;
    } else {
        Record().annotations.InsertOrdered(dialog.node);
    }
    e.model.ReplaySequence(k);
    Changed();
    e.Refresh();
}

// The board shows the record's start again after either button; only OK marks the record
// modified (Cancel leaves the stones as they were).
void RecordEditCommandSet::EditSetupStones()
{
    RecordEditDialog& e = editor_;
    HandicapDialog dialog(&e);
    dialog.environment = e.environment;
    dialog.rules = &Record().game.rules;
    if (dialog.DoModal() == DialogResult::Ok) {
        Changed();
    }
    ResetModel();
    e.Refresh();
}

void RecordEditCommandSet::EditOptions()
{
    BoardDialogParts::RunOptions(editor_, editor_.context, editor_.boardViews);
    editor_.Refresh();
}

// The record and `modified` stay; no refresh.
void RecordEditCommandSet::StickNote()
{
    BoardDialogParts::StickNote(&editor_, editor_.context.document, Record(),
                                editor_.model.SnapshotText());
}
