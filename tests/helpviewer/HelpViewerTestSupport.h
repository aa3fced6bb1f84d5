#pragma once

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "helpviewer/CommandLine.h"
#include "helpviewer/HelpDialog.h"
#include "helpviewer/HelpViewerCommandLine.h"
#include "markup/MarkupCodes.h"
#include "platform/Platform.h"
#include "platform/windows/Dialog.h"
#include "platform/windows/TestHooks.h"
#include "support/GrowingSupport.h"

// Helpers of the help viewer's tests: help files written into a test's folder, and the help
// window run with a script.
namespace helptest {

// Writes the lines (Shift-JIS, as the literals of the tests are) as a help file.
inline std::string WriteHelpFile(const std::string& folder, const std::string& name,
                                 const std::vector<std::string>& lines)
{
    std::string path = folder + "/" + name;
    std::ofstream out(path, std::ios::binary);
    for (const std::string& line : lines) {
        out << line << "\r\n";
    }
    return path;
}

// The help window on a file and page. The script runs inside the window once the relayout
// after its opening has been carried out; the window closes after it.
inline void RunHelpWindow(const std::string& file, const std::string& page,
                          const std::function<void(HelpDialog&)>& script)
{
    Platform::EnsureApplication();
    HelpDialog dialog;
    dialog.commandLine =
        HelpViewerCommandLine::Read(CommandLine({"Kiyoview", file, page}), "/", "/");
    bool ran = false;
    TestHooks::OnDialogOpen(HelpDialog::kResourceId, [&](Dialog& opened) {
        auto& help = static_cast<HelpDialog&>(opened);
        EXPECT_TRUE(testsupport::SettleRelayout(help));
        script(help);
        ran = true;
        help.EndDialog(DialogResult::Ok);
    });
    dialog.DoModal();
    EXPECT_TRUE(ran);
}

// The name of the page the document shows.
inline std::string PageName(const MarkupDocument& document)
{
    return document.currentPage.pageElement.attributes.Text(MarkupAttrCode::kName);
}

}  // namespace helptest
