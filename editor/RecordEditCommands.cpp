// The commands of the record editor's menu and buttons. Each command is one case of
// `RunCommand` and one handler; a command that is not built yet falls through to `false` and
// does nothing, while the refresh still enables or grays its item.
//
// Still to come here, by menu or button id:
//   file:        32834 add to another collection, 32841 save the position as a picture
//   edit:        32836 data information, 32785 / 1190 game information, 32819 main-line
//                annotations, 32832 number input, 32843 swap the first player, 32812 copy,
//                32853 / 32818 / 32815 / 32814 the pastes, 32829 / 32858 insert passes,
//                32830 delete this move, 32831 / 1048 delete from here, 32833 move stones,
//                32873 rest of the main line to a variation, 32823 back to the state at opening,
//                32865 clear every position evaluation, 1049 setup stones
//   moving:      32810 / 1121, 32824 / 1123, 32822 / 1122, 1152, 1186, 1187, 1146
//   diagrams:    1089, 1093, 1094, 1092, 1088; variations 1085; evaluations 1087, 1090
//   display:     32788..32793, 32835; tools 32786, 32820, 32866 / 1207, 32868, 32867, 32869,
//                32872, 32874, 32875, 1180; 32799 print; 1205 comment search; 1016 sticky note

#include "app/AppConfig.h"
#include "app/PlaySettings.h"
#include "editor/JumpToMoveDialog.h"
#include "editor/RecordEditDialog.h"
#include "editor/StudyBoardDialog.h"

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
            return false;
    }
}

void RecordEditDialog::JumpToMove()
{
    JumpToMoveDialog dialog(this);
    dialog.DoModal();
    if (dialog.moveNumber < 0) {
        return;
    }
    model.GoTo(dialog.moveNumber);
    Refresh();
}

// The study board starts from what the board shows (the reference diagram while one is
// shown) with the record's board size and the prisoners of the record's position.
void RecordEditDialog::OpenStudyBoard()
{
    const RecordViewModel& shown =
        diagramIndex > 0 ? static_cast<const RecordViewModel&>(diagramModel) : model;
    StudyBoardDialog dialog(this);
    dialog.environment = environment;
    dialog.appConfig = context.appConfig;
    dialog.boardSettings = context.boardSettings;
    dialog.playSettings = context.playSettings;
    dialog.start =
        StudyBoardDialog::StartFrom(shown, Record().game.rules.boardSize, &model.position.captures);
    dialog.DoModal();
}

void RecordEditDialog::ShowReferenceDiagram()
{
    const int d = model.diagramIndexes.GetCount();
    if (diagramIndex < 1 || diagramIndex > d) {
        return;
    }
    ReferenceDiagram& diagram = Record().diagrams[model.diagramIndexes[diagramIndex]];
    if (diagram.firstColour != StoneColor::kBlack && diagram.firstColour != StoneColor::kWhite) {
        diagram.firstColour = model.turnOrder.NextColour();
    }
    diagramModel.sourcePosition = &model.position;
    diagramModel.diagram = &diagram;
    diagramModel.diagramNumber = diagramIndex;
    diagramModel.LoadPosition();
    // Loading starts the diagram's board afresh; it plays with the editor's options.
    diagramModel.options = model.options;
}
