#include "app/collection/ReadingFileDialog.h"

#include "formats/collection/CollectionDocument.h"
#include "foundation/ProgressBoard.h"
#include "foundation/text/StrUtil.h"

ReadingFileDialog::ReadingFileDialog(Window* parent) : Dialog(kResourceId, parent) {}

bool ReadingFileDialog::OnInitDialog()
{
    Dialog::OnInitDialog();
    started = false;
    SetTimer(kTimerId, kTimerInterval);
    return true;
}

void ReadingFileDialog::OnTimer(int /*id*/)
{
    // The flag is set before the load, so the ticks that arrive during it never load again.
    if (!started) {
        started = true;
        opened = Load();
        EndDialog(DialogResult::Ok);
    }
    const std::string progress = ProgressBoard().GetText();
    if (!StrUtil::IsBlank(progress)) {
        SetItemText(kTextId, "ファイル読取り中 " + progress);
    }
    Default();
}

bool ReadingFileDialog::Load()
{
    return document != nullptr && document->Open();
}
