#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/PlatformTypes.h"
#include "support/ScreenTestSupport.h"

class Window;

// What the window manager and the X server say of the program's windows, asked over a
// connection of the test's own (as a task bar or a window switcher asks), and what a person
// does to them: the window manager's requests, and keys and clicks typed on the screen.
class DesktopProbe {
public:
    using Xid = uint32_t;

    DesktopProbe();
    ~DesktopProbe();
    DesktopProbe(const DesktopProbe&) = delete;
    DesktopProbe& operator=(const DesktopProbe&) = delete;

    // The window manager of the test's desktop ("openbox", "xfwm4", "twm").
    static std::string WindowManagerName();
    // Whether it tells its frames and takes the desktop's requests (twm does neither: it only
    // draws its frames round the windows).
    static bool SaysItsFrames();
    // The X window of the window's top-level window.
    static Xid IdOf(const Window& window);

    // The screen's free area (the window manager's work area; the whole screen without one).
    PixelRect WorkArea();
    // The window as a person sees it on the screen, frame included, and its frame's edges (in a
    // rectangle's fields of the same side): the frame the window manager tells, else the one it
    // drew the window in.
    PixelRect OuterRect(Xid window);
    PixelRect FrameEdges(Xid window);
    // Whether the window is on the screen as the window manager leaves it: taken in and framed
    // (or known to have no frame; a manager that tells nothing of frames has framed it once it
    // has taken it in), or shown outside the manager's care.
    bool IsFramed(Xid window);
    // Whether the window stands outside the window manager's care (override-redirect): no
    // manager frames it, nor offers it in a task bar or switcher.
    bool OutsideManagersCare(Xid window);
    // How far the window's inside lies below the top of what the window manager drew round it
    // (its title bar and top border); 0 for a window shown without either.
    int DecorationAbove(Xid window);
    // The window it belongs to (WM_TRANSIENT_FOR); 0 for none.
    Xid TransientFor(Xid window);
    // Its icon as the desktop shows it (_NET_WM_ICON: width, height, pixels, for each size).
    std::vector<uint32_t> Icon(Xid window);
    // Whether the window manager keeps the list of the windows it manages, which task bars read.
    bool KeepsClientList();
    // The windows a task bar offers, as one that reads the desktop's list does (libwnck's, as
    // in Xfce's panel): every managed window but those that ask to be left out, the desktop,
    // docks and splash screens, and dialogs and tool windows that belong to a managed window.
    std::vector<Xid> TaskList();
    // The actions the window manager offers (the names after "_NET_WM_ACTION_").
    std::vector<std::string> AllowedActions(Xid window);
    bool Allows(Xid window, const std::string& action);
    // Its states (the names after "_NET_WM_STATE_").
    std::vector<std::string> States(Xid window);
    bool Has(Xid window, const std::string& state);
    // The smallest size the window lets a person give its inside.
    PixelSize LeastSize(Xid window);
    std::string ClassOf(Xid window);
    // The title, as the desktop shows it (UTF-8).
    std::string TitleOf(Xid window);
    // The windows the window manager offers in task bars and switchers, in the order it keeps.
    std::vector<Xid> ClientList();
    Xid ActiveWindow();
    // The window the keys go to, as the X server says.
    Xid InputFocus();
    // Waits until the window manager has handled all that happened on the desktop before (a
    // click it reacts to): it answers a request of the test's own, which it takes in turn. True
    // at once under a manager that answers no such request.
    bool WaitForManager();

    // The requests a person makes through the window manager.
    void Minimize(Xid window);
    void Maximize(Xid window);
    void Activate(Xid window);
    void Close(Xid window);
    // Tells the window that its inside's top-left stands at (x, y) of the screen, as a window
    // manager tells a window it moved, whether it stands there or not.
    void TellPlace(Xid window, int x, int y);

    // Typed and clicked on the screen (xdotool's key names: "alt+v", "Escape", "F1").
    static bool CanType();
    void Keys(const std::string& keys);
    void Click(int x, int y);
    // Presses the left button at one point of the screen, moves the mouse to another with it
    // held, and lets it go there.
    void Drag(int x1, int y1, int x2, int y2);

    // Runs the program's events until `done` holds, asking it again each round; false when it
    // still does not hold after a long while (only a fault takes that long).
    static bool WaitFor(const std::function<bool()>& done);

private:
    void* c_;
    uint32_t Atom(const char* name);
    std::vector<uint32_t> Cardinals(Xid window, const char* property, uint32_t type);
    std::vector<std::string> AtomNames(Xid window, const char* property, const char* prefix);
    void SendToRoot(Xid window, const char* message, const std::vector<uint32_t>& data);
    PixelRect NestedFrame(Xid window);
    PixelRect InsideRect(Xid window);
};
