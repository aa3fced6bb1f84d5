#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

#include "helpviewer/HelpDialog.h"
#include "helpviewer/HelpViewerApp.h"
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

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::string> fields;
    for (int i = 0; i < argc; ++i) {
        fields.push_back(TextCodec::FromNativePath(argv[i]));
    }
    RenderAndCloseForTests();
    HelpViewerApp app(CommandLine(std::move(fields)), WorkingFolder());
    app.InitInstance();
    return 0;
}
