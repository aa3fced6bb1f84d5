#include <functional>

#include <gtest/gtest.h>

#include "platform/Platform.h"
#include "platform/windows/TestHooks.h"
#include "support/GrowingSupport.h"
#include "ui/controls/ChildRoom.h"
#include "ui/controls/SkinDialog.h"

namespace {

constexpr int kDialogId = 7302;
constexpr int kPaneId = 1042;

// A board window in small: a board on the left, a text pane on the right.
DialogDefinition PaneDefinition()
{
    DialogDefinition d;
    d.resourceId = kDialogId;
    d.caption = "盤面";
    d.cx = 300;
    d.cy = 200;
    d.style |= Style::ThickFrame;
    const uint32_t visible = Style::Child | Style::Visible;
    d.controls = {
        {ControlKind::Static, 1002, "盤面", 5, 5, 190, 190, visible},
        {ControlKind::Static, kPaneId, "情報表示", 200, 5, 95, 80, visible},
    };
    return d;
}

// Resized far below what it allows, once its children have followed.
void ShrinkAndSettle(SkinDialog& d)
{
    const PixelRect frame = d.WindowRect();
    d.MoveWindow(frame.left, frame.top, 50, 50);
    EXPECT_TRUE(testsupport::SettleRelayout(d));
}

PixelSize PaneOf(const SkinDialog& d)
{
    const PixelRect r = d.Item(kPaneId)->RectInParent();
    return PixelSize{r.Width(), r.Height()};
}

// Runs the script in the dialog once it is open, then closes it.
void RunPaneDialog(const std::function<void(SkinDialog&)>& script)
{
    Platform::EnsureApplication();
    TestHooks::Reset();
    SkinDialog dialog(kDialogId);
    dialog.SetDefinition(PaneDefinition());
    bool ran = false;
    TestHooks::OnDialogOpen(kDialogId, [&](Dialog&) {
        script(dialog);
        ran = true;
        dialog.EndDialog(DialogResult::Ok);
    });
    dialog.DoModal();
    EXPECT_TRUE(ran);
}

}  // namespace

// The dialog keeps its own least, and shrunk below it the pane still gets what its content
// needs; the height is asked at the width the pane has then, since its lines wrap.
TEST(ChildRoom, ShrunkTheDialogStopsWhereThePaneHasTheRoomItsContentNeeds)
{
    RunPaneDialog([](SkinDialog& d) {
        ChildRoom room;
        room.Attach(d, kPaneId, PixelSize{120, 90});
        int askedLast = 0;
        // Lines of 150 pixels: narrower panes wrap them onto more lines of 20.
        const auto need = [&askedLast](int width) {
            askedLast = width;
            return PixelSize{150, width >= 150 ? 100 : 200};
        };
        room.Keep(need);
        ShrinkAndSettle(d);
        EXPECT_GE(d.ClientRect().Width(), 120);
        EXPECT_GE(d.ClientRect().Height(), 90);
        EXPECT_GE(PaneOf(d).cx, 150);
        EXPECT_GE(PaneOf(d).cy, 100);
        EXPECT_GE(askedLast, 150);
        // Not larger than it has to be: a pixel less and the pane would be too narrow.
        EXPECT_LE(PaneOf(d).cx, 152);

        // More content: the dialog grows to hold it.
        room.Keep([](int) { return PixelSize{150, 250}; });
        EXPECT_TRUE(testsupport::SettleRelayout(d));
        ShrinkAndSettle(d);
        EXPECT_GE(PaneOf(d).cy, 250);
    });
}

// Content larger than any screen leaves the dialog no larger than the screen; the dialog's own
// least still holds.
TEST(ChildRoom, NeverGrowsTheDialogBeyondTheScreen)
{
    RunPaneDialog([](SkinDialog& d) {
        ChildRoom room;
        room.Attach(d, kPaneId, PixelSize{120, 90});
        room.Keep([](int) { return PixelSize{100000, 100000}; });
        EXPECT_TRUE(testsupport::SettleRelayout(d));
        const PixelSize screen = Platform::ScreenSize();
        EXPECT_LE(d.ClientRect().Width(), screen.cx);
        EXPECT_LE(d.ClientRect().Height(), screen.cy);

        // A child the dialog does not lay out leaves it at its own least.
        ChildRoom stray;
        stray.Attach(d, 4711, PixelSize{120, 90});
        stray.Keep([](int) { return PixelSize{100000, 100000}; });
        ShrinkAndSettle(d);
        EXPECT_GE(d.ClientRect().Width(), 120);
        EXPECT_LT(d.ClientRect().Width(), screen.cx / 2);
    });
}
