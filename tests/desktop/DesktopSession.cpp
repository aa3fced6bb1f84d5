#include "DesktopSession.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <vector>

#include <poll.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include "DesktopProcess.h"

namespace {

// How long a program of the desktop may take to come up on a loaded machine.
constexpr int kStartLimitMs = 30000;

long long NowMs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000LL + now.tv_nsec / 1000000;
}

void SleepMs(int ms)
{
    usleep(static_cast<useconds_t>(ms) * 1000);
}

std::string Env(const char* name, const char* otherwise)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : otherwise;
}

bool OnPath(const std::string& program)
{
    const std::string path = Env("PATH", "/usr/bin:/bin");
    size_t start = 0;
    while (start <= path.size()) {
        const size_t end = path.find(':', start);
        const std::string folder = path.substr(start, end == std::string::npos ? end : end - start);
        if (!folder.empty() && access((folder + "/" + program).c_str(), X_OK) == 0) {
            return true;
        }
        if (end == std::string::npos) {
            break;
        }
        start = end + 1;
    }
    return false;
}

std::vector<uint32_t> RootCardinals(xcb_connection_t* c, const char* property, xcb_atom_t type)
{
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    return desktop::PropertyValues(c, root, property, type);
}

// Waits, asking the server afresh each time, until `ready` holds.
bool WaitFor(xcb_connection_t* c, const std::function<bool(xcb_connection_t*)>& ready)
{
    const long long limit = NowMs() + kStartLimitMs;
    while (NowMs() < limit) {
        if (ready(c)) {
            return true;
        }
        SleepMs(20);
    }
    return false;
}

bool IsTakenIn(xcb_connection_t* c, xcb_window_t w)
{
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, w), nullptr);
    const bool taken = tree != nullptr && tree->parent != tree->root;
    std::free(tree);
    return taken;
}

// Whether the window's top-left stands at (x, y) of the screen.
bool StandsAt(xcb_connection_t* c, xcb_window_t w, int x, int y)
{
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_translate_coordinates_reply_t* at =
        xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, w, root, 0, 0), nullptr);
    const bool there = at != nullptr && at->dst_x == x && at->dst_y == y;
    std::free(at);
    return there;
}

// Maps the window until the window manager takes it in (frames it): a window mapped while the
// manager is still starting may be passed over, and is mapped again.
bool MapUntilTakenIn(xcb_connection_t* c, xcb_window_t w)
{
    const long long limit = NowMs() + kStartLimitMs;
    while (NowMs() < limit) {
        xcb_unmap_window(c, w);
        xcb_map_window(c, w);
        xcb_flush(c);
        const long long again = NowMs() + 1000;
        while (NowMs() < again) {
            if (IsTakenIn(c, w)) {
                return true;
            }
            SleepMs(20);
        }
    }
    return false;
}

// The window manager names itself before it takes windows in: it is ready once it has framed a
// window of the test's own (which then goes). The window asks for its place, as the program's
// windows do: a window manager such as twm lets a person place a window that does not.
bool FramesAWindow(xcb_connection_t* c)
{
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t w = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, 0, 0, 10, 10, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    constexpr uint32_t kOwnPlace = 1;  // USPosition
    const uint32_t hints[18] = {kOwnPlace};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NORMAL_HINTS,
                        XCB_ATOM_WM_SIZE_HINTS, 32, 18, hints);
    const bool framed = MapUntilTakenIn(c, w);
    xcb_destroy_window(c, w);
    xcb_flush(c);
    return framed;
}

// twm's settings for the tests, in `folder`: a window moved by its title bar is drawn as it
// moves, and a window that does not ask for a place gets one; with twm's own settings a move
// holds the whole display until the button is let go, which a test typing the move cannot.
std::string WriteTwmSettings(const std::string& folder)
{
    const std::string path = folder + "/twmrc";
    if (FILE* file = std::fopen(path.c_str(), "w")) {
        std::fputs(
            "NoGrabServer\nOpaqueMove\nRandomPlacement\nDecorateTransients\n"
            "Function \"move-or-raise\" { f.move f.deltastop f.raise }\n"
            "Button1 = : title : f.function \"move-or-raise\"\n",
            file);
        std::fclose(file);
    }
    return path;
}

}  // namespace

DesktopSession::~DesktopSession()
{
    Stop();
}

bool DesktopSession::Start(std::string& why)
{
    wm_ = Env("KIYO_DESKTOP_WM", "openbox");
    const std::string screen = Env("KIYO_DESKTOP_SCREEN", "1366x768");
    if (std::sscanf(screen.c_str(), "%dx%d", &width_, &height_) != 2) {
        why = "KIYO_DESKTOP_SCREEN is not a size such as 1366x768: " + screen;
        return false;
    }
    // twm keeps no room for a panel (it knows no struts): its desktop has none.
    panel_ = std::atoi(Env("KIYO_DESKTOP_PANEL", wm_ == "twm" ? "0" : "27").c_str());
    std::string folder = Env("TMPDIR", "/tmp") + "/kiyo-desktop-XXXXXX";
    if (mkdtemp(folder.data()) == nullptr) {
        why = "no temporary folder for the desktop's runtime files";
        return false;
    }
    runtimeFolder_ = folder;
    chmod(folder.c_str(), 0700);
    setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    return StartServer(why) && StartWindowManager(why) && StartPanel(why);
}

bool DesktopSession::StartServer(std::string& why)
{
    if (!OnPath("Xvfb")) {
        why = "Xvfb is not installed (Debian package xvfb)";
        lacks_ = true;
        return false;
    }
    int fds[2];
    if (pipe(fds) != 0) {
        why = "no pipe for Xvfb";
        return false;
    }
    server_ = desktop::StartProcess({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                                     std::to_string(width_) + "x" + std::to_string(height_) + "x24",
                                     "-nolisten", "tcp", "-noreset"},
                                    {}, fds[1]);
    close(fds[1]);
    std::string number;
    pollfd waiting{fds[0], POLLIN, 0};
    while (number.find('\n') == std::string::npos && poll(&waiting, 1, kStartLimitMs) > 0) {
        char buffer[16];
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n <= 0) {
            break;
        }
        number.append(buffer, static_cast<size_t>(n));
    }
    close(fds[0]);
    if (number.find('\n') == std::string::npos) {
        why = "Xvfb did not start";
        return false;
    }
    setenv("DISPLAY", (":" + number.substr(0, number.find('\n'))).c_str(), 1);
    return true;
}

bool DesktopSession::StartWindowManager(std::string& why)
{
    if (!OnPath(wm_)) {
        why = "the window manager " + wm_ + " is not installed (Debian package " + wm_ + ")";
        lacks_ = true;
        return false;
    }
    if (wm_ == "xfwm4") {
        // xfwm4 keeps its settings through D-Bus; a session bus of its own keeps it apart.
        std::vector<std::string> args = {"xfwm4", "--compositor=off", "--sm-client-disable"};
        if (OnPath("dbus-run-session")) {
            args.insert(args.begin(), {"dbus-run-session", "--"});
        }
        manager_ = desktop::StartProcess(args);
    } else if (wm_ == "twm") {
        manager_ = desktop::StartProcess({wm_, "-f", WriteTwmSettings(runtimeFolder_)});
    } else {
        manager_ = desktop::StartProcess({wm_, "--sm-disable"});
    }
    // twm names itself nowhere (it keeps none of the desktop's lists).
    const bool namesItself = wm_ != "twm";
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    const bool ready =
        xcb_connection_has_error(c) == 0 &&
        (!namesItself ||
         WaitFor(c,
                 [](xcb_connection_t* x) {
                     return !RootCardinals(x, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW).empty();
                 })) &&
        FramesAWindow(c);
    xcb_disconnect(c);
    if (!ready) {
        why = "the window manager " + wm_ + " did not start";
    }
    return ready;
}

// A dock along the top of the screen that keeps its height from the windows, as a desktop's
// panel does: the window manager leaves it out of the free area.
bool DesktopSession::StartPanel(std::string& why)
{
    if (panel_ <= 0) {
        return true;
    }
    xcb_connection_t* c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(c) != 0) {
        why = "no connection to the desktop for the panel";
        return false;
    }
    panelConnection_ = c;
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t w = xcb_generate_id(c);
    const uint32_t background = 0x303030;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, w, screen->root, 0, 0, uint16_t(width_),
                      uint16_t(panel_), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      XCB_CW_BACK_PIXEL, &background);
    const xcb_atom_t dock = desktop::InternAtom(c, "_NET_WM_WINDOW_TYPE_DOCK");
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, desktop::InternAtom(c, "_NET_WM_WINDOW_TYPE"),
                        XCB_ATOM_ATOM, 32, 1, &dock);
    const uint32_t strut[12] = {0, 0, uint32_t(panel_),     0, 0, 0, 0,
                                0, 0, uint32_t(width_ - 1), 0, 0};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w,
                        desktop::InternAtom(c, "_NET_WM_STRUT_PARTIAL"), XCB_ATOM_CARDINAL, 32, 12,
                        strut);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, desktop::InternAtom(c, "_NET_WM_STRUT"),
                        XCB_ATOM_CARDINAL, 32, 4, strut);
    // At the top, where it was put, as a panel asks to stand: its place and size are its own.
    constexpr uint32_t kOwnPlaceAndSize = 1 | 2 | 16 | 32;  // USPosition, USSize, PMin, PMax
    const uint32_t hints[18] = {kOwnPlaceAndSize,
                                0,
                                0,
                                uint32_t(width_),
                                uint32_t(panel_),
                                uint32_t(width_),
                                uint32_t(panel_),
                                uint32_t(width_),
                                uint32_t(panel_)};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, w, XCB_ATOM_WM_NORMAL_HINTS,
                        XCB_ATOM_WM_SIZE_HINTS, 32, 18, hints);
    // A window manager may place even a panel as it places windows: once it has taken the panel
    // in, the panel asks for its place again.
    if (!MapUntilTakenIn(c, w)) {
        why = "the window manager " + wm_ + " did not take the panel in";
        return false;
    }
    const uint32_t place[2] = {0, 0};
    xcb_configure_window(c, w, XCB_CONFIG_WINDOW_X | XCB_CONFIG_WINDOW_Y, place);
    xcb_flush(c);
    if (!WaitFor(c, [w](xcb_connection_t* x) { return StandsAt(x, w, 0, 0); })) {
        why = "the window manager " + wm_ + " did not let the panel stand at the top";
        return false;
    }
    const int top = panel_;
    if (!WaitFor(c, [top](xcb_connection_t* x) {
            const std::vector<uint32_t> area = RootCardinals(x, "_NET_WORKAREA", XCB_ATOM_CARDINAL);
            return area.size() >= 4 && int(area[1]) == top;
        })) {
        why = "the window manager " + wm_ + " did not leave the panel out of the free area";
        return false;
    }
    return true;
}

void DesktopSession::Stop()
{
    if (panelConnection_ != nullptr) {
        xcb_disconnect(static_cast<xcb_connection_t*>(panelConnection_));
        panelConnection_ = nullptr;
    }
    desktop::EndProcess(manager_);
    desktop::EndProcess(server_);
    if (!runtimeFolder_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(runtimeFolder_, ignored);
        runtimeFolder_.clear();
    }
}
