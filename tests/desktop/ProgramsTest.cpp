// Both programs, started as a person starts them, on the desktop: each shows its main window
// with both boxes under a class of its own, whole on the screen's free area, and offers the
// task bar and the window switcher that one window.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DesktopProbe.h"
#include "DesktopProcess.h"
#include "ProgramFolderCopy.h"
#include "platform/text/TextCodec.h"

namespace {

// A program started by the test in its folder; ended at the end if it still runs.
class Program {
public:
    Program(const std::string& folder, const std::vector<std::string>& args)
        : pid_(desktop::StartProcess(args, folder))
    {
    }
    ~Program() { desktop::EndProcess(pid_); }
    bool Ended() { return desktop::HasEnded(pid_); }

private:
    pid_t pid_;
};

// The windows of the class that the desktop offers (task bar, window switcher).
std::vector<DesktopProbe::Xid> Offered(DesktopProbe& probe, const std::string& windowClass)
{
    std::vector<DesktopProbe::Xid> found;
    for (DesktopProbe::Xid w : probe.ClientList()) {
        if (probe.ClassOf(w) == windowClass && !probe.Has(w, "SKIP_TASKBAR")) {
            found.push_back(w);
        }
    }
    return found;
}

bool Inside(const PixelRect& r, const PixelRect& area)
{
    return r.left >= area.left && r.top >= area.top && r.right <= area.right &&
           r.bottom <= area.bottom;
}

// The program's main window: offered alone, framed, with both boxes, whole on the free area.
void ExpectOneMainWindow(DesktopProbe& probe, DesktopProbe::Xid w, const std::string& windowClass)
{
    EXPECT_EQ(Offered(probe, windowClass), std::vector<DesktopProbe::Xid>{w});
    EXPECT_TRUE(probe.Allows(w, "MINIMIZE"));
    EXPECT_TRUE(probe.Allows(w, "MAXIMIZE_VERT"));
    EXPECT_TRUE(probe.Allows(w, "MAXIMIZE_HORZ"));
    const PixelRect outer = probe.OuterRect(w);
    EXPECT_TRUE(Inside(outer, probe.WorkArea())) << outer << " on " << probe.WorkArea();
}

}  // namespace

// The help viewer on the shipped help file (whose head asks for a window taller than the free
// area): its own class, apart from Kiyorin's in a task bar.
TEST(Programs, TheHelpViewerIsAMainWindowOfItsOwnWholeOnTheFreeArea)
{
    ProgramFolderCopy folder;
    DesktopProbe probe;
    Program viewer(folder.Path(), {folder.Path() + "Kiyoview"});
    DesktopProbe::Xid w = 0;
    ASSERT_TRUE(DesktopProbe::WaitFor([&] {
        const std::vector<DesktopProbe::Xid> offered = Offered(probe, "Kiyoview");
        w = offered.empty() ? 0 : offered.front();
        return w != 0 && probe.IsFramed(w);
    })) << "no window of the class Kiyoview";
    ExpectOneMainWindow(probe, w, "Kiyoview");
    EXPECT_TRUE(Offered(probe, "Kiyorin").empty());
    probe.Close(w);
    EXPECT_TRUE(DesktopProbe::WaitFor([&] { return viewer.Ended(); }));
}

// Kiyorin from its start: while the database window runs, the start dialog is offered nowhere,
// and the database window is the one window of the class Kiyorin.
TEST(Programs, KiyorinOffersTheDatabaseWindowAloneWhileItRuns)
{
    ProgramFolderCopy folder;
    DesktopProbe probe;
    Program kiyorin(folder.Path(), {folder.Path() + "Kiyorin"});
    const std::string title = TextCodec::ToUtf8("棋譜Kurabox  By Varendholt");
    DesktopProbe::Xid w = 0;
    ASSERT_TRUE(DesktopProbe::WaitFor([&] {
        for (DesktopProbe::Xid c : probe.ClientList()) {
            if (probe.ClassOf(c) == "Kiyorin" && probe.TitleOf(c) == title && probe.IsFramed(c) &&
                probe.OuterRect(c).Width() > 600) {
                w = c;
            }
        }
        return w != 0;
    })) << "the database window did not open";
    ExpectOneMainWindow(probe, w, "Kiyorin");
    probe.Close(w);
    EXPECT_TRUE(DesktopProbe::WaitFor([&] { return kiyorin.Ended(); }));
}
