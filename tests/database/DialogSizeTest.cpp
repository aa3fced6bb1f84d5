// Every dialog of both programs resized as a person resizes it: dragged down towards 1 x 1 and
// up to 1280 x 1024. A dialog without a sizing border keeps the size it opened at; a dialog
// with one stops at its smallest size and grows as far as asked. At both sizes every control
// stays in the client area, clear of the others, inside its group box or on its tab's frame and
// with its whole text, and the frames of a page layout show nothing. Pictures of each dialog at
// both sizes are saved in build/test-pictures/dialogs/ (<id>-smallest.png, <id>-1280x1024.png)
// for a person to look at.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DialogCases.h"
#include "DialogLayoutCheck.h"
#include "games/recordgame/GameModeDialog.h"
#include "platform/windows/TestHooks.h"
#include "support/TestSupport.h"

using namespace dialogcases;

namespace {

struct Resize {
    const char* name;
    PixelSize asked;
};

constexpr Resize kResizes[] = {{"smallest", {1, 1}}, {"1280x1024", {1280, 1024}}};

bool Sizable(const DialogDefinition& definition)
{
    return (definition.style & Style::ThickFrame) != 0;
}

// The page frames of a page layout stay out of view: only the first page's frame shows, as the
// frame of whichever page is shown, and it is on no page of its own.
std::vector<std::string> PageFrameFaults(const Dialog& dialog, const layouttest::Paging& paging)
{
    std::vector<std::string> faults;
    const PixelRect client = dialog.ClientRect();
    for (int id : paging.pageFrames) {
        const Window* frame = dialog.Item(id);
        if (frame == nullptr || !frame->IsVisible()) {
            continue;
        }
        const PixelRect r = frame->RectInParent();
        if (r.left < client.right && r.top < client.bottom && r.right > 0 && r.bottom > 0) {
            faults.push_back("the page frame " + layouttest::Describe(*frame) + " shows");
        }
    }
    return faults;
}

// Every dialog, and the record game started after each resize: its game buttons, hidden while
// the window was resized, show where the new size puts them.
std::vector<DialogCase> ResizeCases()
{
    std::vector<DialogCase> cases = Cases();
    cases.push_back(DialogCase("RecordGameStarted", GameModeDialog::kResourceId, OpenRecordGame)
                        .Variant("started")
                        .AfterResize(Clicking(GameModeDialog::kStartButton)));
    return cases;
}

// Every fault of the layout at the size the dialog has now.
std::vector<std::string> Faults(const Dialog& d, const DialogDefinition& definition,
                                const DialogCase& c)
{
    std::vector<std::string> faults = layouttest::LayoutFaults(d, definition, c.paging);
    for (const std::vector<std::string>& more :
         {TextRoomFaults(d), PageFrameFaults(d, c.paging), TabFaults(d, c)}) {
        faults.insert(faults.end(), more.begin(), more.end());
    }
    return faults;
}

using DialogSize = DialogTest<DialogCase>;

}  // namespace

TEST_P(DialogSize, KeepsItsSizeOrLaysItselfOutAtItsSmallestAndLargest)
{
    const DialogCase& c = GetParam();
    CheckOpened(c, [&](Dialog& d, const DialogDefinition& definition) {
        const PixelRect opened = d.WindowRect();
        for (const Resize& resize : kResizes) {
            SCOPED_TRACE(resize.name);
            TestHooks::ResizeFromOutside(d, resize.asked.cx, resize.asked.cy);
            SettleLayout(d);
            if (c.afterResize) {
                c.afterResize(d);
            }
            const PixelRect now = d.WindowRect();
            if (!Sizable(definition)) {
                EXPECT_EQ(now.Width(), opened.Width());
                EXPECT_EQ(now.Height(), opened.Height());
            } else if (resize.asked.cx > 1) {
                EXPECT_EQ(now.Width(), resize.asked.cx);
                EXPECT_EQ(now.Height(), resize.asked.cy);
            }
            for (const std::string& fault : Faults(d, definition, c)) {
                ADD_FAILURE() << "at " << now.Width() << " x " << now.Height() << ": " << fault;
            }
            EXPECT_TRUE(TestHooks::RenderToPng(
                d, testsupport::PicturePath(PictureName(c, std::string("-") + resize.name))));
        }
    });
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, DialogSize, testing::ValuesIn(ResizeCases()), CaseName);
