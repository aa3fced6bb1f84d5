/*
 * Prints one page from a timer tick instead of during initialisation, so that the box can appear
 * before the print starts, and leaves the result in `output`.
 */
#include "editor/tools/PrintProgressDialog.h"

#include "foundation/ProgressBoard.h"
#include "foundation/text/StrUtil.h"
#include "ui/board/paper/PrintPage.h"

PrintProgressDialog::PrintProgressDialog(Window* parent) : Dialog(kResourceId, parent) {}

bool PrintProgressDialog::OnInitDialog()
{
    Dialog::OnInitDialog();
    printed = false;
    SetTimer(kTimerId, kTimerInterval);
    return true;
}

void PrintProgressDialog::OnTimer(int id)
{
    if (id != kTimerId) {
        return;
    }
    if (!printed) {
        // Marked and stopped before printing, so that a tick arriving during PrintNow cannot start
        // a second job.
        printed = true;
        KillTimer(kTimerId);
        if (page != nullptr) {
            output = page->PrintNow();
        }
        EndDialog(DialogResult::Ok);
    }
    const std::string progress = ProgressBoard().GetText();
    if (!StrUtil::IsBlank(progress)) {
        SetItemText(kLabelId, "印刷中 " + progress);
    }
}
