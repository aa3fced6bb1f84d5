#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "helpviewer/HelpDialog.h"
#include "helpviewer/HelpViewerApp.h"
#include "platform/system/System.h"
#include "platform/system/VersionStamp.h"
#include "platform/text/TextCodec.h"
#include "platform/windows/Dialog.h"
#include "platform/windows/TestHooks.h"

KIYO_PROGRAM_VERSION("2.1.1.0");

namespace {

// The folder the viewer was started in, ending in "/"; empty when it cannot be read.
std::string WorkingFolder()
{
    std::vector<char> buffer(4096);
    while (getcwd(buffer.data(), buffer.size()) == nullptr) {
        if (buffer.size() > (1u << 20)) {
            return std::string();
        }
        buffer.resize(buffer.size() * 2);
    }
    std::string folder = TextCodec::FromNativePath(buffer.data());
    if (!folder.empty() && folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

// For tests of the real program: with KIYOVIEW_TEST_PNG set, the window is drawn into that
// PNG file once it has settled, and closed.
void RenderAndCloseForTests()
{
    const char* png = std::getenv("KIYOVIEW_TEST_PNG");
    if (png == nullptr || *png == '\0') {
        return;
    }
    std::string path = TextCodec::FromNativePath(png);
    TestHooks::OnDialogOpen(HelpDialog::kResourceId, [path](Dialog& dialog) {
        // Settled: the relayout that follows the opening has moved the controls.
        auto& help = static_cast<HelpDialog&>(dialog);
        TestHooks::PumpEventsUntil([&help] { return help.relayoutPending == 0; });
        TestHooks::PumpEvents();
        TestHooks::RenderToPng(dialog, path);
        dialog.EndDialog(DialogResult::Ok);
    });
}

// For tests of the real program: with KIYOVIEW_TEST_PRINT set to a folder, the window's print
// command is chosen once the window has settled, as on a machine without a printer, so that
// the PDF file goes to that folder; the texts of the messages the program showed are written,
// each followed by a line feed, into "told.txt" there, and the window is closed.
void PrintAndCloseForTests()
{
    const char* folder = std::getenv("KIYOVIEW_TEST_PRINT");
    if (folder == nullptr || *folder == '\0') {
        return;
    }
    const std::string native = folder;
    TestHooks::OnDialogOpen(HelpDialog::kResourceId, [native](Dialog& dialog) {
        auto& help = static_cast<HelpDialog&>(dialog);
        TestHooks::PumpEventsUntil([&help] { return help.relayoutPending == 0; });
        TestHooks::SimulateNoPrinter(true);
        TestHooks::SetPdfFolder(TextCodec::FromNativePath(native));
        TestHooks::ClickItem(help, HelpDialog::kPrintId);
        TestHooks::PumpEvents();
        std::ofstream told(native + "/told.txt", std::ios::binary);
        for (const TestHooks::MessageBoxRecord& box : TestHooks::MessageBoxLog()) {
            told << box.text << '\n';
        }
        told.close();
        dialog.EndDialog(DialogResult::Ok);
    });
}

}  // namespace

int main(int argc, char** argv)
{
    System::StartProgram();
    std::vector<std::string> fields;
    for (int i = 0; i < argc; ++i) {
        fields.push_back(TextCodec::FromNativePath(argv[i]));
    }
    RenderAndCloseForTests();
    PrintAndCloseForTests();
    HelpViewerApp app(CommandLine(std::move(fields)), WorkingFolder());
    app.InitInstance();
    return 0;
}
