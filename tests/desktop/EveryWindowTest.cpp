// Every window of both programs on a desktop with a window manager and a panel: each opens
// whole on the screen's free area, frame and all, and can be made no larger than it; a window
// with a sizing border can be maximised, a small dialog stays a dialog, and a window without a
// caption has no title bar and is offered in no task bar.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "DesktopProbe.h"
#include "DialogCases.h"
#include "platform/draw/GdiObjects.h"
#include "platform/windows/Dialog.h"
#include "platform/windows/TestHooks.h"
#include "support/TestSupport.h"

using namespace dialogcases;

namespace {

bool Inside(const PixelRect& r, const PixelRect& area)
{
    return r.left >= area.left && r.top >= area.top && r.right <= area.right &&
           r.bottom <= area.bottom;
}

class EveryWindow : public DialogTest<int> {};

// A window without a caption has no title bar, whatever the window manager, and no task bar,
// pager or switcher offers it.
void ExpectNoTitleBarNorTaskListEntry(DesktopProbe& probe, DesktopProbe::Xid id)
{
    EXPECT_EQ(probe.DecorationAbove(id), 0) << "a title bar on a window without a caption";
    EXPECT_TRUE(probe.Has(id, "SKIP_TASKBAR") && probe.Has(id, "SKIP_PAGER"))
        << "not left out of task bars and pagers";
    const std::vector<DesktopProbe::Xid> tasks = probe.TaskList();
    EXPECT_EQ(std::find(tasks.begin(), tasks.end(), id), tasks.end()) << "offered in the task list";
}

}  // namespace

TEST_F(EveryWindow, OpensWholeOnTheFreeAreaWithTheBoxesItsBorderAllows)
{
    DesktopProbe probe;
    const PixelRect area = probe.WorkArea();
    ASSERT_GT(area.Height(), 0);
    TestHooks::KeepFirstPictures(true);
    for (const DialogCase& c : Cases()) {
        SCOPED_TRACE(PictureName(c));
        CheckOpened(c, [&](Dialog& d, const DialogDefinition& definition) {
            const DesktopProbe::Xid id = DesktopProbe::IdOf(d);
            ASSERT_TRUE(DesktopProbe::WaitFor([&] { return probe.IsFramed(id); }));
            const PixelRect outer = probe.OuterRect(id);
            // What a person sees of it, frame and panel included, once it has painted itself.
            GdiBitmap painted;
            EXPECT_TRUE(DesktopProbe::WaitFor([&] { return TestHooks::FirstPicture(d, painted); }));
            TestHooks::PumpEvents();
            TestHooks::SaveScreenPng(testsupport::PicturePath(
                "desktop/" + DesktopProbe::WindowManagerName() + "/" + PictureName(c).substr(8)));
            const PixelRect edges = probe.FrameEdges(id);
            EXPECT_TRUE(Inside(outer, area)) << outer << " on the free area " << area;
            const PixelSize least = probe.LeastSize(id);
            EXPECT_LE(least.cx + edges.left + edges.right, area.Width());
            EXPECT_LE(least.cy + edges.top + edges.bottom, area.Height());
            // Within the frame this desktop draws, every control whole and apart.
            for (const std::string& fault : layouttest::LayoutFaults(d, definition, c.paging)) {
                ADD_FAILURE() << fault;
            }
            const bool sizable = (definition.style & Style::ThickFrame) != 0;
            EXPECT_EQ(probe.Allows(id, "MAXIMIZE_VERT"), sizable);
        });
    }
}

// Also under a window manager that frames every window it is given and keeps no task list.
TEST_F(EveryWindow, WithoutACaptionHasNoTitleBarAndNoTaskListEntry)
{
    DesktopProbe probe;
    int seen = 0;
    for (const DialogCase& c : Cases()) {
        if ((DefinitionOf(c).style & Style::Caption) == Style::Caption) {
            continue;
        }
        SCOPED_TRACE(PictureName(c));
        ++seen;
        CheckOpened(c, [&](Dialog& d, const DialogDefinition&) {
            const DesktopProbe::Xid id = DesktopProbe::IdOf(d);
            ASSERT_TRUE(DesktopProbe::WaitFor([&] { return probe.IsFramed(id); }));
            ExpectNoTitleBarNorTaskListEntry(probe, id);
        });
    }
    EXPECT_GT(seen, 0) << "no window without a caption among the cases";
}
