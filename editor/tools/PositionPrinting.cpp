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
    dialog.printData = diagramShown ? diagram.MakeReferencePrintItem() : record.MakePrintItem();
    dialog.DoModal();
}
