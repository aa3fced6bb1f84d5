#include "editor/tools/PositionPrinting.h"

#include "editor/tools/PrintPreviewDialog.h"
#include "model/view/RecordViewModel.h"

void PositionPrinting::Run(Window* owner, AppEnvironment* environment, PrintSettings* settings,
                           RecordViewModel& record, RecordViewModel& diagram, bool diagramShown)
{
    PrintPreviewDialog dialog(owner);
    dialog.environment = environment;
    if (settings != nullptr) {
        dialog.settings = settings;
    }
    if (diagramShown) {
        dialog.printData = diagram.MakeReferencePrintItem();
        // The diagram's evaluation is named by the labels of its record's kind, as on the board.
        dialog.printData.info.header.dataKind = record.Record().DataKind();
    } else {
        dialog.printData = record.MakePrintItem();
    }
    dialog.DoModal();
}
