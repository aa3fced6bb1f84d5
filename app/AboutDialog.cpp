/*
 * Builds the about text from fixed strings and the version of the file at the given path, then
 * shows it in the label when the dialog opens.
 */
#include "app/AboutDialog.h"

#include "app/shell/AppConfig.h"
#include "foundation/files/FileVersion.h"
#include "foundation/system/Module.h"

namespace {

constexpr const char* kMaker = "By Varendholt";

}  // namespace

AboutDialog::AboutDialog(Window* parent) : Dialog(kResourceId, parent) {}

std::string AboutDialog::AboutText(const std::string& programPath)
{
    std::string text = std::string(AppConfig::kProductTitle) + "\n";
    FileVersion version;
    version.path = programPath;
    if (version.Read()) {
        text += version.Format(true) + "\n";
    }
    // The maker line ends the text without a newline; after a failed version read it follows the
    // title directly.
    return text + kMaker;
}

bool AboutDialog::OnInitDialog()
{
    Dialog::OnInitDialog();
    text_.BindToItem(*this, kTextId);
    text_.SetText(AboutText(Module::GetModulePath()));
    return true;
}
