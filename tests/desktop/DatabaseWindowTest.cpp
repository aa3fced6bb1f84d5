// The database window on a desktop: start after start it comes back at the rectangle, frame
// included, that it was left at (also after a move by hand, and under a window manager that
// says nothing of its frames), maximised when it was left so, and never beyond the screen's
// free area.
#include <cstdlib>
#include <functional>

#include <gtest/gtest.h>

#include "DesktopFixture.h"
#include "foundation/files/FileSystem.h"
#include "platform/windows/TestHooks.h"

namespace {

using DatabaseWindowOnTheDesktop = DesktopFixture;

// The rectangle the last run left in the settings.
PixelRect Saved(const dialogcases::LayoutWorld& world)
{
    const Rect& r = world.environment.mainRect;
    return {r.left, r.top, r.right, r.bottom};
}

// Whether the window comes to stand at the rectangle, frame included: a window manager that
// says nothing of its frame shows a window first where the frame was guessed, and the window
// then takes its place by the frame it got.
testing::AssertionResult ComesToStandAt(DesktopProbe& probe, DesktopProbe::Xid id,
                                        const PixelRect& r)
{
    if (DesktopProbe::WaitFor([&] { return probe.OuterRect(id) == r; })) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << "the window stands at " << probe.OuterRect(id) << ", not at " << r;
}

}  // namespace

TEST_F(DatabaseWindowOnTheDesktop, ComesBackWhereItWasLeftStartAfterStart)
{
    const PixelRect area = probe.WorkArea();
    const PixelRect left{area.left + 40, area.top + 30, area.left + 40 + 980, area.top + 30 + 640};
    world.environment.mainRect.Set(left.left, left.top, left.right, left.bottom);
    for (int start = 1; start <= 3; ++start) {
        SCOPED_TRACE(start);
        Start([&](Dialog& d, DesktopProbe::Xid id) {
            EXPECT_TRUE(ComesToStandAt(probe, id, left));
            Close(d, id);
        });
        EXPECT_EQ(Saved(world), left);
    }
}

// Moved by hand with its title bar, the window comes back where it was left, start after start.
TEST_F(DatabaseWindowOnTheDesktop, ComesBackWhereItWasMovedByHand)
{
    if (!DesktopProbe::CanType()) {
        GTEST_SKIP() << "xdotool is not installed (Debian package xdotool)";
    }
    const PixelRect area = probe.WorkArea();
    world.environment.mainRect.Set(area.left + 200, area.top + 20, area.left + 1100,
                                   area.top + 620);
    PixelRect movedTo;
    Start([&](Dialog& d, DesktopProbe::Xid id) {
        EXPECT_TRUE(ComesToStandAt(probe, id, Saved(world)));
        const PixelRect before = probe.OuterRect(id);
        const int titleY = before.top + probe.FrameEdges(id).top / 2;
        const int grabX = (before.left + before.right) / 2;
        probe.Drag(grabX, titleY, grabX - 70, titleY + 45);
        EXPECT_TRUE(DesktopProbe::WaitFor([&] {
            const PixelRect now = probe.OuterRect(id);
            return now.left < before.left - 30 && now.top > before.top + 20;
        })) << probe.OuterRect(id)
            << " after a move from " << before;
        movedTo = probe.OuterRect(id);
        Close(d, id);
    });
    EXPECT_EQ(Saved(world), movedTo);
    for (int start = 2; start <= 4; ++start) {
        SCOPED_TRACE(start);
        Start([&](Dialog& d, DesktopProbe::Xid id) {
            EXPECT_TRUE(ComesToStandAt(probe, id, movedTo));
            Close(d, id);
        });
        EXPECT_EQ(Saved(world), movedTo);
    }
}

// A window left maximised comes back maximised, filling the free area.
TEST_F(DatabaseWindowOnTheDesktop, ComesBackMaximisedWhenItWasLeftSo)
{
    if (!DesktopProbe::SaysItsFrames()) {
        GTEST_SKIP() << DesktopProbe::WindowManagerName() << " knows no maximised state";
    }
    const PixelRect area = probe.WorkArea();
    auto maximised = [&](DesktopProbe::Xid id) {
        return probe.Has(id, "MAXIMIZED_VERT") && probe.Has(id, "MAXIMIZED_HORZ");
    };
    Start([&](Dialog& d, DesktopProbe::Xid id) {
        probe.Maximize(id);
        ASSERT_TRUE(DesktopProbe::WaitFor([&] { return maximised(id); }));
        Close(d, id);
    });
    for (int start = 2; start <= 3; ++start) {
        SCOPED_TRACE(start);
        Start([&](Dialog& d, DesktopProbe::Xid id) {
            EXPECT_TRUE(DesktopProbe::WaitFor([&] { return maximised(id); }));
            EXPECT_TRUE(DesktopProbe::WaitFor([&] { return probe.OuterRect(id) == area; }))
                << probe.OuterRect(id) << " maximised on the free area " << area;
            Close(d, id);
        });
        EXPECT_EQ(Saved(world), area);
    }
}

// A rectangle left partly off the free area (a panel added since, a smaller screen) opens whole
// on it, its title bar first, at its own size.
TEST_F(DatabaseWindowOnTheDesktop, NeverComesBackBeyondTheFreeArea)
{
    const PixelRect area = probe.WorkArea();
    struct Case {
        const char* name;
        PixelRect saved;
        PixelRect shown;
    };
    const Case cases[] = {
        {"below the bottom",
         {100, area.bottom - 300, 1000, area.bottom + 300},
         {100, area.bottom - 600, 1000, area.bottom}},
        {"above the top",
         {120, area.top - 27, 1020, area.top - 27 + 620},
         {120, area.top, 1020, area.top + 620}},
        {"off the right",
         {area.right - 500, 60, area.right + 400, 660},
         {area.right - 900, 60, area.right, 660}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rectangle as the last run left it: no settings of the case before.
        FileSystem::DeleteFile(folder.Path() + "設定.ini");
        world.environment.mainRect.Set(c.saved.left, c.saved.top, c.saved.right, c.saved.bottom);
        Start([&](Dialog& d, DesktopProbe::Xid id) {
            EXPECT_TRUE(ComesToStandAt(probe, id, c.shown));
            Close(d, id);
        });
    }
}

// A rectangle left where the window first opens, at a size of its own, is a place like any
// other: the window comes back there, not centred again at that size.
TEST_F(DatabaseWindowOnTheDesktop, ComesBackWhereItFirstOpensAtTheSizeItWasLeftAt)
{
    PixelRect first;
    Start([&](Dialog& d, DesktopProbe::Xid id) {
        // In the middle of the free area, frame included.
        const PixelRect area = probe.WorkArea();
        EXPECT_TRUE(DesktopProbe::WaitFor([&] {
            first = probe.OuterRect(id);
            return std::abs(first.left - area.left - (area.right - first.right)) <= 1 &&
                   std::abs(first.top - area.top - (area.bottom - first.bottom)) <= 1;
        })) << first
            << " on " << area;
        Close(d, id);
    });
    const PixelRect left{first.left, first.top, first.left + 900, first.top + 600};
    world.environment.mainRect.Set(left.left, left.top, left.right, left.bottom);
    FileSystem::DeleteFile(folder.Path() + "設定.ini");
    Start([&](Dialog& d, DesktopProbe::Xid id) {
        EXPECT_TRUE(ComesToStandAt(probe, id, left));
        Close(d, id);
    });
}

// A window manager may tell the window a place that is not where it stands (icewm tells a window
// that keeps its inside where it asked to stand that it stands a title bar lower): the window
// goes by where it stands, so that its menus and tooltips open at the mouse.
TEST_F(DatabaseWindowOnTheDesktop, GoesByWhereItStandsNotByAPlaceItIsTold)
{
    const PixelRect area = probe.WorkArea();
    world.environment.mainRect.Set(area.left + 150, area.top + 20, area.left + 1050,
                                   area.top + 620);
    Start([&](Dialog& d, DesktopProbe::Xid id) {
        EXPECT_TRUE(ComesToStandAt(probe, id, Saved(world)));
        const PixelPoint before = d.ClientToScreen({0, 0});
        const PixelRect outer = probe.OuterRect(id);
        const PixelRect e = probe.FrameEdges(id);
        probe.TellPlace(id, outer.left + e.left, outer.top + e.top + 19);
        TestHooks::SyncWithWindowSystem();
        EXPECT_EQ(d.ClientToScreen({0, 0}), before);
        EXPECT_EQ(d.WindowRect(), outer);
        Close(d, id);
    });
    EXPECT_EQ(Saved(world),
              (PixelRect{area.left + 150, area.top + 20, area.left + 1050, area.top + 620}));
}
