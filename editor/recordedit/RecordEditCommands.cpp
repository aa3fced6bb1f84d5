// The commands of the record editor's menu and buttons. This file runs the dialog's own
// (exit, help, jump to a move, the study board); RecordEditCommandSet runs the rest.

#include "app/shell/AppConfig.h"
#include "app/shell/PlaySettings.h"
#include "editor/BoardDialogParts.h"
#include "editor/RecordBrowseCommands.h"
#include "editor/recordedit/RecordEditCommandSet.h"
#include "editor/recordedit/RecordEditDialog.h"

bool RecordEditDialog::RunCommand(int id)
{
    switch (id) {
        case kExitCommand:
            EndDialog(DialogResult::Ok);
            return true;
        case kHelpCommand:
            ShowHelp();
            return true;
        case kJumpToMoveCommand:
            JumpToMove();
            return true;
        case kStudyBoardButtonId:
            OpenStudyBoard();
            return true;
        default:
            return RecordEditCommandSet(*this).Run(id);
    }
}

void RecordEditDialog::JumpToMove()
{
    if (BoardDialogParts::JumpToMove(this, model)) {
        Refresh();
    }
}

// The study board starts from what the board shows (the reference diagram while one is
// shown) with the record's board size and the prisoners of the record's position.
void RecordEditDialog::OpenStudyBoard()
{
    const RecordViewModel& shown =
        diagramIndex > 0 ? static_cast<const RecordViewModel&>(diagramModel) : model;
    BoardDialogParts::OpenStudyBoard(this, environment, context, shown,
                                     Record().game.rules.boardSize, &model.position.captures);
}

void RecordEditDialog::ShowReferenceDiagram()
{
    RecordBrowseCommands(model, diagramModel, diagramIndex, context).ShowDiagram();
}
