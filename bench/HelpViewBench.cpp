#include <string>

#include <benchmark/benchmark.h>

#include "helpviewer/CommandLine.h"
#include "helpviewer/HelpDialog.h"
#include "helpviewer/HelpViewerCommandLine.h"
#include "markup/MarkupCodes.h"
#include "platform/Platform.h"
#include "platform/windows/Dialog.h"
#include "platform/windows/TestHooks.h"

// Page Down through the longest page of the shipped help file in the help window as it opens
// on its own size: one iteration is one step, the view's relayout and the window's repaint.
// A step must fit in one frame (16 ms). The window runs headless.
namespace {

const std::string kHelpFile = std::string(KIYO_BIN_DIR) + "/help/help.txt";

// The page with the most content, in the view's layout.
std::string LongestPage(HelpDialog& help)
{
    std::string longest;
    int height = 0;
    const MarkupElementList& file = help.document.fileElements;
    for (int i = 1; i <= file.GetCount(); ++i) {
        if (file[i].code != MarkupTagCode::kPage) {
            continue;
        }
        std::string name = file[i].attributes.Text(MarkupAttrCode::kName);
        help.document.GoToPage("", name);
        help.view.top = 1;
        help.Refresh();
        if (help.view.contentHeight > height) {
            height = help.view.contentHeight;
            longest = name;
        }
    }
    return longest;
}

void PageDownThroughTheLongestPage(benchmark::State& state)
{
    Platform::EnsureApplication();
    TestHooks::Reset();
    HelpDialog dialog;
    dialog.commandLine =
        HelpViewerCommandLine::Read(CommandLine({"Kiyoview", kHelpFile}), "/", "/");
    TestHooks::OnDialogOpen(HelpDialog::kResourceId, [&state](Dialog& opened) {
        auto& help = static_cast<HelpDialog&>(opened);
        TestHooks::PumpEventsFor(800);
        help.document.GoToPage("", LongestPage(help));
        help.view.top = 1;
        help.Refresh();
        for (auto _ : state) {
            const int before = help.view.top;
            help.Scroll(ScrollCode::PageDown);
            if (help.view.top == before) {
                help.Scroll(ScrollCode::ThumbPosition, 0);  // at the end: back to the top
            }
            help.UpdateWindow();
        }
        state.counters["lines"] = help.scrollBar.range.area.Height();
        state.counters["linesPerPage"] = help.scrollBar.range.cellSize.y;
        state.counters["viewHeight"] = help.view.Window::ClientRect().Height();
        help.EndDialog(DialogResult::Ok);
    });
    dialog.DoModal();
}
BENCHMARK(PageDownThroughTheLongestPage)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
