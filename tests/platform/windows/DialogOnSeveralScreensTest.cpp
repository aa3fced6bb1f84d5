// Dialogs on a desktop of three screens side by side (tests/data/platform/
// offscreen-several-screens.json): the primary one, a taller one to its right, and a smaller
// one to its left at negative x. A dialog opens centred over the window it opens over and is
// then kept whole on the screen that holds that window; least sizes are capped by that screen.
#include <algorithm>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "platform/Platform.h"
#include "platform/windows/Dialog.h"
#include "platform/windows/TestHooks.h"
#include "support/ScreenTestSupport.h"
#include "support/TestSupport.h"

namespace {

constexpr int kOwnerId = 960;
constexpr int kDialogId = 961;

constexpr PixelRect kMain{0, 0, 1920, 1080};
constexpr PixelRect kRight{1920, 0, 3840, 1200};
constexpr PixelRect kLeft{-1280, 56, 0, 1080};

// A rectangle on the desktop and the screen it belongs to.
struct ScreenCase {
    const char* name;
    PixelRect rect;
    PixelRect screen;
};

DialogDefinition Definition(int id, int cx, int cy, bool sizable)
{
    DialogDefinition d;
    d.resourceId = id;
    d.caption = "Dialog";
    d.cx = cx;
    d.cy = cy;
    if (sizable) {
        d.style |= Style::ThickFrame;
    }
    d.controls = {{ControlKind::Button, DialogResult::Ok, "OK", 10, 10, 50, 14,
                   Style::Child | Style::Visible | Style::BtnDefPush}};
    return d;
}

// Runs `inside` while a window stands at `place`, as the window a dialog opens over.
void WithOwnerAt(const PixelRect& place, const std::function<void(Dialog&)>& inside)
{
    Dialog owner(kOwnerId);
    owner.SetDefinition(Definition(kOwnerId, 100, 60, true));
    TestHooks::OnDialogOpen(kOwnerId, [&](Dialog& d) {
        d.SetMinimumSize(0, 0);
        d.MoveWindow(place, true);
        TestHooks::PumpEvents();
        EXPECT_EQ(d.WindowRect(), testsupport::OffscreenShown(place));
        inside(d);
        d.EndDialog(DialogResult::Ok);
    });
    owner.DoModal();
}

// The rectangle opened for a dialog of the size: centred over `over`, then moved whole into
// `area` along each side.
PixelRect CentredThenInside(const PixelRect& over, int width, int height, const PixelRect& area)
{
    int x = over.left + (over.Width() - width) / 2;
    int y = over.top + (over.Height() - height) / 2;
    x = std::max(area.left, std::min(x, area.right - width));
    y = std::max(area.top, std::min(y, area.bottom - height));
    return {x, y, x + width, y + height};
}

// The rectangle the dialog opens at, opened with or without `owner` as its parent.
PixelRect OpenedRect(Dialog* owner, int cx, int cy)
{
    Dialog dialog(kDialogId, owner);
    dialog.SetDefinition(Definition(kDialogId, cx, cy, false));
    PixelRect opened;
    TestHooks::OnDialogOpen(kDialogId, [&](Dialog& d) {
        opened = d.WindowRect();
        d.EndDialog(DialogResult::Ok);
    });
    dialog.DoModal();
    return opened;
}

class DialogOnSeveralScreens : public testing::Test {
protected:
    void SetUp() override
    {
        Platform::EnsureApplication();
        TestHooks::Reset();
        TestHooks::EndUnscriptedDialogsAfter(20000);
    }
    void TearDown() override { TestHooks::Reset(); }
};

}  // namespace

TEST_F(DialogOnSeveralScreens, TheDesktopHasTheThreeScreens)
{
    // The screens the rest of the tests stand on (through the offscreen platform's file).
    EXPECT_EQ(Platform::ScreenRect({2000, 100, 2100, 200}), kRight);
    EXPECT_EQ(Platform::ScreenRect({-700, 300, -600, 400}), kLeft);
    EXPECT_EQ(Platform::ScreenRect({100, 100, 200, 200}), kMain);
    EXPECT_EQ(Platform::ScreenSize(), (PixelSize{1920, 1200}));
}

// A rectangle belongs to the screen its centre lies on; one whose centre lies on none, to the
// screen it overlaps most, else to the nearest.
TEST_F(DialogOnSeveralScreens, ARectangleBelongsToTheScreenThatHoldsIt)
{
    const ScreenCase cases[] = {
        {"across the edge, most of it and its centre on the first", {1000, 100, 2000, 300}, kMain},
        {"across the edge, centre just right of it", {1500, 100, 2400, 300}, kRight},
        {"centre above the left screen, partly on it", {-900, 0, -500, 80}, kLeft},
        {"below every screen, nearest the right", {2500, 1300, 2600, 1400}, kRight},
        {"far left of everything", {-5000, 500, -4900, 600}, kLeft},
    };
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Platform::ScreenRect(c.rect), c.screen);
        EXPECT_EQ(Platform::AvailableScreenArea(c.rect), c.screen);
    }
}

// Over its window on whichever screen, and whole on that screen: a dialog centred over a window
// by a screen's edge is moved in on that window's screen, never onto the primary one. The same
// for a dialog opened without an owner, over the window that waits for it.
TEST_F(DialogOnSeveralScreens, ADialogOpensCentredOverItsWindowAndWholeOnThatWindowsScreen)
{
    const ScreenCase cases[] = {
        {"in the middle of the right screen", {2200, 100, 3200, 800}, kRight},
        {"on the left screen, at negative x", {-1200, 200, -300, 900}, kLeft},
        {"at the right screen's left edge", {1920, 400, 2020, 460}, kRight},
        {"at the lower right of the primary screen", {1800, 1000, 1920, 1080}, kMain},
        {"at the top left of the left screen", {-1280, 56, -1200, 116}, kLeft},
        {"at the bottom right of the right screen", {3760, 1140, 3840, 1200}, kRight},
    };
    for (const ScreenCase& c : cases) {
        for (bool owned : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (owned ? ", owned" : ", opened without an owner"));
            WithOwnerAt(c.rect, [&](Dialog& owner) {
                const PixelRect opened = OpenedRect(owned ? &owner : nullptr, 200, 120);
                const PixelRect over = owner.WindowRect();
                EXPECT_EQ(opened,
                          CentredThenInside(over, opened.Width(), opened.Height(), c.screen))
                    << "over " << over;
            });
        }
    }
}

// With no window under it, a window opens in the middle of the screen that holds the pointer.
TEST_F(DialogOnSeveralScreens, AWindowWithNoWindowUnderItOpensOnThePointersScreen)
{
    const struct {
        PixelPoint pointer;
        PixelRect screen;
    } cases[] = {{{2500, 600}, kRight}, {{-100, 900}, kLeft}, {{300, 300}, kMain}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.screen));
        TestHooks::PlacePointer(c.pointer);
        const PixelRect opened = OpenedRect(nullptr, 200, 120);
        EXPECT_EQ(opened, CentredThenInside(c.screen, opened.Width(), opened.Height(), c.screen));
    }
}

// The least size a window asks for is capped by the screen that holds it: the taller screen to
// the right takes a least height the primary one could not, the smaller one to the left less.
TEST_F(DialogOnSeveralScreens, LeastSizesAreCappedByTheScreenThatHoldsTheWindow)
{
    const struct {
        PixelRect place;
        PixelSize least;
    } cases[] = {
        {{100, 0, 500, 300}, {1000, 1080}},
        {{2000, 0, 2400, 300}, {1000, 1150}},
        {{-1200, 56, -800, 356}, {1000, 1024}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.place));
        Dialog dialog(kDialogId);
        dialog.SetDefinition(Definition(kDialogId, 200, 120, true));
        TestHooks::OnDialogOpen(kDialogId, [&](Dialog& d) {
            d.MoveWindow(c.place);
            d.SetMinimumSize(1000, 1150);
            d.MoveWindow(c.place);
            TestHooks::PumpEvents();
            const PixelRect r = d.WindowRect();
            EXPECT_EQ((PixelSize{r.Width(), r.Height()}), c.least);
            d.EndDialog(DialogResult::Ok);
        });
        dialog.DoModal();
    }
}
