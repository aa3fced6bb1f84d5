/*
 * Lets the user pick a target collection and appends the shown position to it as a record. The
 * target label holds the current path: ChooseFile writes it, ApplyEnableRule derives the OK
 * button's state from it, and OnOK reads it again. A refused or failed append shows a message and
 * keeps the dialog open, so another file can be chosen.
 */
#include "app/collection/AddToCollectionDialog.h"

#include "app/collection/CollectionAppender.h"
#include "app/collection/PositionSource.h"
#include "app/shell/AppConfig.h"
#include "foundation/files/PathIdentity.h"
#include "foundation/system/FileDialogParams.h"
#include "foundation/text/StrUtil.h"
#include "model/record/GameRecord.h"
#include "model/rules/Position.h"
#include "platform/windows/MessageBox.h"

namespace {

constexpr const char* kSameFile = "現在開いているファイルと同じです";

std::string FolderOf(const std::string& path)
{
    // "data/games.ki5" gives "data/", with the slash kept; a path without a slash gives an empty
    // folder.
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

GameRecord RecordOf(const PositionSource& source)
{
    // All parts come through the PositionSource interface, so a game and a record view give their
    // position in the same way.
    return CollectionAppender::RecordFromPosition(source.ShownRecord(),
                                                  source.ShownPosition().points.SetupStonesText(),
                                                  source.ColourToMove(), source.ShownKey());
}

}  // namespace

AddToCollectionDialog::AddToCollectionDialog(Window* parent) : BaseDialog(kResourceId, parent) {}

bool AddToCollectionDialog::OnInitDialog()
{
    BaseDialog::OnInitDialog();
    target.BindToItem(*this, kTarget);
    target.SetText(appConfig->addTargetPath);
    // The remembered file may have gone or be the open collection now, so the button's state is
    // worked out as soon as the path is shown.
    ApplyEnableRule();
    return true;
}

bool AddToCollectionDialog::TargetUsable(const std::string& path) const
{
    return !PathIdentity::SameFile(path, openPath) && PathIdentity::IsFile(path);
}

void AddToCollectionDialog::ApplyEnableRule()
{
    Item(DialogResult::Ok)->Enable(TargetUsable(target.GetText()));
}

void AddToCollectionDialog::ChooseFile()
{
    FileDialogParams params;
    params.folder = FolderOf(target.GetText());
    params.filters.Add().Set("打碁集データ(*.ki5)", "ki5");
    const std::string chosen = params.Open();
    // A blank path means that nothing was chosen, and the earlier target stays.
    if (StrUtil::IsBlank(chosen)) {
        return;
    }
    // The open collection is turned down before the label changes, so the former target and the
    // button's state remain valid.
    if (PathIdentity::SameFile(chosen, openPath)) {
        MessageBox::Show(kSameFile, {}, MessageBoxFlags::Ok, this);
        return;
    }
    // The label must be set first, because ApplyEnableRule reads the path from it.
    target.SetText(chosen);
    ApplyEnableRule();
}

void AddToCollectionDialog::Refuse(const std::string& text)
{
    MessageBox::Show(text, {}, MessageBoxFlags::Ok | MessageBoxFlags::IconWarning, this);
    // The file's state may be what caused the refusal, so the button is updated after the message:
    // a target that no longer exists disables OK.
    ApplyEnableRule();
}

void AddToCollectionDialog::OnOK()
{
    const std::string path = target.GetText();
    // The path is remembered before the checks, so it stays in the configuration even when the
    // append is refused.
    appConfig->addTargetPath = path;
    // The file may have changed since the choice: it is checked again.
    if (PathIdentity::SameFile(path, openPath)) {
        Refuse(kSameFile);
        return;
    }
    // `game` takes precedence when set; otherwise the view model is wrapped in a temporary source,
    // which lives until RecordOf has returned its finished record.
    const GameRecord record =
        game != nullptr ? RecordOf(*game) : RecordOf(ViewModelPositionSource(*model));
    // Append reports a failure's error number through this variable, and Message uses it for the
    // text.
    int error = 0;
    const CollectionAppender::Result result = CollectionAppender::Append(path, record, &error);
    if (result != CollectionAppender::Result::Appended) {
        Refuse(CollectionAppender::Message(result, path, error));
        return;
    }
    EndDialog(DialogResult::Ok);
}

bool AddToCollectionDialog::OnCommand(int id, int notifyCode)
{
    if (id == kChooseFile && notifyCode == Notify::Clicked) {
        ChooseFile();
        return true;
    }
    return BaseDialog::OnCommand(id, notifyCode);
}
