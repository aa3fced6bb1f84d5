/*
 * Asks the X server where windows stand and what the window manager says of them, and drives them
 * as a user or pager would. It has an xcb connection of its own, apart from the one the program's
 * windows use. Questions go through properties, geometry and the window tree; actions go as client
 * messages or xdotool commands. A window manager acts on a message in its own time, so a caller
 * sends one and then polls with WaitFor. A null reply, as for a window that is gone, becomes an
 * empty or default value.
 */
#include "DesktopProbe.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <xcb/xcb.h>

#include "DesktopProcess.h"
#include "platform/windows/TestHooks.h"
#include "platform/windows/Window.h"

namespace {

xcb_connection_t* C(void* c)
{
    return static_cast<xcb_connection_t*>(c);
}

// The root of the first screen; the screen number in the display name is not asked for.
xcb_window_t RootOf(xcb_connection_t* c)
{
    return xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
}

}  // namespace

// A null display name stands for the one in DISPLAY, so the desktop must be up and that variable
// set before a probe is made.
DesktopProbe::DesktopProbe() : c_(xcb_connect(nullptr, nullptr)) {}

DesktopProbe::~DesktopProbe()
{
    xcb_disconnect(C(c_));
}

// A variable that is set but empty counts as unset: both give openbox.
std::string DesktopProbe::WindowManagerName()
{
    const char* wm = std::getenv("KIYO_DESKTOP_WM");
    return wm != nullptr && *wm != '\0' ? wm : "openbox";
}

DesktopProbe::Xid DesktopProbe::IdOf(const Window& window)
{
    return static_cast<Xid>(TestHooks::NativeWindowId(window));
}

uint32_t DesktopProbe::Atom(const char* name)
{
    return desktop::InternAtom(C(c_), name);
}

std::vector<uint32_t> DesktopProbe::Cardinals(Xid window, const char* property, uint32_t type)
{
    return desktop::PropertyValues(C(c_), window, property, type);
}

// Strips the prefix from the names that begin with it and keeps the others whole: with the prefix
// "_NET_WM_STATE_", "_NET_WM_STATE_MAXIMIZED_VERT" becomes "MAXIMIZED_VERT". Each atom costs a
// round trip to the server.
std::vector<std::string> DesktopProbe::AtomNames(Xid window, const char* property,
                                                 const char* prefix)
{
    std::vector<std::string> names;
    for (uint32_t atom : Cardinals(window, property, XCB_ATOM_ATOM)) {
        xcb_get_atom_name_reply_t* reply =
            xcb_get_atom_name_reply(C(c_), xcb_get_atom_name(C(c_), atom), nullptr);
        if (reply != nullptr) {
            // The name in the reply has no closing NUL, so its length must be passed along.
            std::string name(xcb_get_atom_name_name(reply),
                             size_t(xcb_get_atom_name_name_length(reply)));
            if (name.rfind(prefix, 0) == 0) {
                name.erase(0, std::strlen(prefix));
            }
            names.push_back(name);
        }
        std::free(reply);
    }
    return names;
}

// Besides the frame property, this answer decides how Close asks and what IsFramed waits for.
bool DesktopProbe::SaysItsFrames()
{
    return WindowManagerName() != "twm";
}

PixelRect DesktopProbe::WorkArea()
{
    // The property holds x, y, width and height for one desktop after another; the first four
    // belong to the first desktop. Sizes become edges here: 0, 30, 1280, 770 gives a right edge of
    // 1280 and a bottom of 800.
    const std::vector<uint32_t> area = Cardinals(RootOf(C(c_)), "_NET_WORKAREA", XCB_ATOM_CARDINAL);
    if (area.size() >= 4) {
        return {int(area[0]), int(area[1]), int(area[0] + area[2]), int(area[1] + area[3])};
    }
    // A window manager that keeps no work area leaves the whole screen free.
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(C(c_))).data;
    return {0, 0, screen->width_in_pixels, screen->height_in_pixels};
}

// The result is four widths in a PixelRect, not a place on the screen. The property lists left,
// right, top, bottom, so the middle two change places: 5, 5, 24, 6 becomes {5, 24, 5, 6}. Without
// the property the widths are measured from the window tree.
PixelRect DesktopProbe::FrameEdges(Xid window)
{
    const std::vector<uint32_t> e = Cardinals(window, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL);
    if (e.size() >= 4) {
        return {int(e[0]), int(e[2]), int(e[1]), int(e[3])};  // left, right, top, bottom
    }
    return NestedFrame(window);
}

// The frame the window manager reparented the window into: the outermost window under the root
// that holds it.
PixelRect DesktopProbe::NestedFrame(Xid window)
{
    const xcb_window_t root = RootOf(C(c_));
    xcb_window_t frame = window;
    for (xcb_window_t w = window;;) {
        xcb_query_tree_reply_t* tree =
            xcb_query_tree_reply(C(c_), xcb_query_tree(C(c_), w), nullptr);
        // A failed query counts as having reached the root, so that the climb ends even when the
        // window goes away meanwhile.
        const xcb_window_t parent = tree != nullptr ? tree->parent : root;
        std::free(tree);
        if (parent == root || parent == XCB_WINDOW_NONE) {
            break;
        }
        frame = w = parent;
    }
    // Standing directly under the root, the window has no frame and all four widths are zero.
    if (frame == window) {
        return {};
    }
    const PixelRect inside = InsideRect(window);
    const PixelRect outside = InsideRect(frame);
    xcb_get_geometry_reply_t* box =
        xcb_get_geometry_reply(C(c_), xcb_get_geometry(C(c_), frame), nullptr);
    const int border = box != nullptr ? box->border_width : 0;
    std::free(box);
    // InsideRect leaves the frame's X border out, so it is added on each side. With a border of 2,
    // a frame from 50 to 372 and a window from 72 to 372, the top is 22 + 2 = 24 and the bottom 0
    // + 2 = 2.
    return {inside.left - outside.left + border, inside.top - outside.top + border,
            outside.right - inside.right + border, outside.bottom - inside.bottom + border};
}

// The window's own area on the screen, without its border.
PixelRect DesktopProbe::InsideRect(Xid window)
{
    // The geometry reply gives a position relative to the parent, which is the frame once the
    // window is reparented. The place on the screen therefore comes from translating the window's
    // corner to the root, and only the size from the geometry.
    xcb_translate_coordinates_reply_t* at = xcb_translate_coordinates_reply(
        C(c_), xcb_translate_coordinates(C(c_), window, RootOf(C(c_)), 0, 0), nullptr);
    xcb_get_geometry_reply_t* size =
        xcb_get_geometry_reply(C(c_), xcb_get_geometry(C(c_), window), nullptr);
    PixelRect r;
    if (at != nullptr && size != nullptr) {
        r = {at->dst_x, at->dst_y, at->dst_x + size->width, at->dst_y + size->height};
    }
    std::free(at);
    std::free(size);
    return r;
}

// Grows the inside by the frame's widths: {105, 54, 500, 400} with edges {5, 24, 5, 6} gives {100,
// 30, 505, 406}. A window without an area gives an empty rectangle, not one made of its edges
// alone.
PixelRect DesktopProbe::OuterRect(Xid window)
{
    const PixelRect inside = InsideRect(window);
    if (inside.IsEmpty()) {
        return {};
    }
    const PixelRect e = FrameEdges(window);
    return {inside.left - e.left, inside.top - e.top, inside.right + e.right,
            inside.bottom + e.bottom};
}

namespace {

struct WindowAttributes {
    bool viewable = false;
    bool overrideRedirect = false;
};

// A window that is gone reads as neither viewable nor override-redirect.
WindowAttributes AttributesOf(xcb_connection_t* c, xcb_window_t window)
{
    xcb_get_window_attributes_reply_t* reply =
        xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, window), nullptr);
    WindowAttributes attributes;
    if (reply != nullptr) {
        attributes.viewable = reply->map_state == XCB_MAP_STATE_VIEWABLE;
        attributes.overrideRedirect = reply->override_redirect != 0;
    }
    std::free(reply);
    return attributes;
}

// The window's parent, or 0 when it is the root or the window is gone.
xcb_window_t ParentBelowRoot(xcb_connection_t* c, xcb_window_t window)
{
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr);
    const xcb_window_t parent = tree != nullptr && tree->parent != tree->root ? tree->parent : 0;
    std::free(tree);
    return parent;
}

int TopOnScreen(xcb_connection_t* c, xcb_window_t window)
{
    xcb_translate_coordinates_reply_t* at = xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, window, RootOf(c), 0, 0), nullptr);
    const int top = at != nullptr ? at->dst_y : 0;
    std::free(at);
    return top;
}

}  // namespace

// A window manager leaves override-redirect windows alone, so for them being viewable is enough.
// Others must also be reparented and, where the manager says its frames, carry the extents: the
// two arrive separately, and measuring between them could give a wrong frame.
bool DesktopProbe::IsFramed(Xid window)
{
    const WindowAttributes attributes = AttributesOf(C(c_), window);
    if (!attributes.viewable || attributes.overrideRedirect) {
        return attributes.viewable;
    }
    if (ParentBelowRoot(C(c_), window) == 0) {
        return false;
    }
    return !SaysItsFrames() || !Cardinals(window, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL).empty();
}

bool DesktopProbe::OutsideManagersCare(Xid window)
{
    return AttributesOf(C(c_), window).overrideRedirect;
}

// Climbs to the outermost window below the root and compares the tops: a window at 54 in a frame
// at 30 has 24 pixels above it. Without a frame both are the same window and the result is 0.
int DesktopProbe::DecorationAbove(Xid window)
{
    xcb_window_t outer = window;
    while (const xcb_window_t parent = ParentBelowRoot(C(c_), outer)) {
        outer = parent;
    }
    return TopOnScreen(C(c_), window) - TopOnScreen(C(c_), outer);
}

DesktopProbe::Xid DesktopProbe::TransientFor(Xid window)
{
    const std::vector<uint32_t> owner = Cardinals(window, "WM_TRANSIENT_FOR", XCB_ATOM_WINDOW);
    return owner.empty() ? 0 : owner[0];
}

std::vector<uint32_t> DesktopProbe::Icon(Xid window)
{
    return Cardinals(window, "_NET_WM_ICON", XCB_ATOM_CARDINAL);
}

// AtomNames has taken "_NET_" off, so the bare name is compared.
bool DesktopProbe::KeepsClientList()
{
    const std::vector<std::string> supported = AtomNames(RootOf(C(c_)), "_NET_SUPPORTED", "_NET_");
    return std::find(supported.begin(), supported.end(), "CLIENT_LIST") != supported.end();
}

// Picks from the managed windows those a task bar would offer. A window without a type counts as
// NORMAL, and of several types the first decides. A dialog, utility, toolbar or menu is left out
// only when its owner is itself managed; without such an owner it stays in the list.
std::vector<DesktopProbe::Xid> DesktopProbe::TaskList()
{
    const std::vector<Xid> managed = ClientList();
    auto isManaged = [&](Xid w) {
        return std::find(managed.begin(), managed.end(), w) != managed.end();
    };
    std::vector<Xid> offered;
    for (Xid w : managed) {
        const std::vector<std::string> types =
            AtomNames(w, "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_");
        const std::string type = types.empty() ? "NORMAL" : types.front();
        const bool belongs =
            (type == "DIALOG" || type == "UTILITY" || type == "TOOLBAR" || type == "MENU") &&
            isManaged(TransientFor(w));
        if (!Has(w, "SKIP_TASKBAR") && type != "DESKTOP" && type != "DOCK" && type != "SPLASH" &&
            !belongs) {
            offered.push_back(w);
        }
    }
    return offered;
}

std::vector<std::string> DesktopProbe::AllowedActions(Xid window)
{
    return AtomNames(window, "_NET_WM_ALLOWED_ACTIONS", "_NET_WM_ACTION_");
}

bool DesktopProbe::Allows(Xid window, const std::string& action)
{
    const std::vector<std::string> actions = AllowedActions(window);
    return std::find(actions.begin(), actions.end(), action) != actions.end();
}

std::vector<std::string> DesktopProbe::States(Xid window)
{
    return AtomNames(window, "_NET_WM_STATE", "_NET_WM_STATE_");
}

bool DesktopProbe::Has(Xid window, const std::string& state)
{
    const std::vector<std::string> states = States(window);
    return std::find(states.begin(), states.end(), state) != states.end();
}

// The hints are an array of words: flags first, the least width and height at 5 and 6. Those two
// mean something only when their flag is set; otherwise the window states no least size.
PixelSize DesktopProbe::LeastSize(Xid window)
{
    const std::vector<uint32_t> hints =
        Cardinals(window, "WM_NORMAL_HINTS", XCB_ATOM_WM_SIZE_HINTS);
    constexpr uint32_t kMinSize = 1u << 4;
    if (hints.size() < 7 || (hints[0] & kMinSize) == 0) {
        return {};
    }
    return {int(hints[5]), int(hints[6])};
}

// For "app" NUL "App" NUL the result is "App". A value without a NUL is returned whole, and an
// unset property gives an empty string.
std::string DesktopProbe::ClassOf(Xid window)
{
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        C(c_), xcb_get_property(C(c_), 0, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256),
        nullptr);
    std::string value;
    if (reply != nullptr) {
        value.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                     size_t(xcb_get_property_value_length(reply)));
    }
    std::free(reply);
    // instance NUL class NUL: the class
    const size_t nul = value.find('\0');
    if (nul == std::string::npos) {
        return value;
    }
    const std::string rest = value.substr(nul + 1);
    return rest.substr(0, rest.find('\0'));
}

std::string DesktopProbe::TitleOf(Xid window)
{
    // The length is counted in units of four bytes, so up to 4096 bytes of the title are read.
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        C(c_),
        xcb_get_property(C(c_), 0, window, Atom("_NET_WM_NAME"), Atom("UTF8_STRING"), 0, 1024),
        nullptr);
    std::string title;
    if (reply != nullptr) {
        title.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                     size_t(xcb_get_property_value_length(reply)));
    }
    std::free(reply);
    return title;
}

std::vector<DesktopProbe::Xid> DesktopProbe::ClientList()
{
    return Cardinals(RootOf(C(c_)), "_NET_CLIENT_LIST", XCB_ATOM_WINDOW);
}

DesktopProbe::Xid DesktopProbe::ActiveWindow()
{
    const std::vector<uint32_t> active =
        Cardinals(RootOf(C(c_)), "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW);
    return active.empty() ? 0 : active[0];
}

// The focus as the server has it, which can differ from the active window the manager announces.
// It need not be a window: X also uses the special values None and PointerRoot.
DesktopProbe::Xid DesktopProbe::InputFocus()
{
    xcb_get_input_focus_reply_t* reply =
        xcb_get_input_focus_reply(C(c_), xcb_get_input_focus(C(c_)), nullptr);
    const Xid focus = reply != nullptr ? reply->focus : 0;
    std::free(reply);
    return focus;
}

// Tests that the manager really answers requests, not just that it has announced itself. A small
// window that is never mapped asks for its frame extents, and the answer is the property appearing
// on it. A manager that does not list this request cannot be tested so and counts as ready at
// once.
bool DesktopProbe::WaitForManager()
{
    const std::vector<std::string> supported = AtomNames(RootOf(C(c_)), "_NET_SUPPORTED", "_NET_");
    if (std::find(supported.begin(), supported.end(), "REQUEST_FRAME_EXTENTS") == supported.end()) {
        return true;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(C(c_))).data;
    const xcb_window_t w = xcb_generate_id(C(c_));
    xcb_create_window(C(c_), XCB_COPY_FROM_PARENT, w, screen->root, 0, 0, 10, 10, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, 0, nullptr);
    SendToRoot(w, "_NET_REQUEST_FRAME_EXTENTS", {});
    const bool answered =
        WaitFor([&] { return !Cardinals(w, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL).empty(); });
    xcb_destroy_window(C(c_), w);
    xcb_flush(C(c_));
    return answered;
}

// The message is about the window but goes to the root, where the manager listens through the
// substructure masks. At most five words fit; those not given stay zero. Without the flush the
// event could wait in the connection's buffer.
void DesktopProbe::SendToRoot(Xid window, const char* message, const std::vector<uint32_t>& data)
{
    xcb_client_message_event_t event;
    std::memset(&event, 0, sizeof event);
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = Atom(message);
    for (size_t i = 0; i < data.size() && i < 5; ++i) {
        event.data.data32[i] = data[i];
    }
    xcb_send_event(C(c_), 0, RootOf(C(c_)),
                   XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(C(c_));
}

void DesktopProbe::Minimize(Xid window)
{
    constexpr uint32_t kIconicState = 3;
    SendToRoot(window, "WM_CHANGE_STATE", {kIconicState});
}

// Both directions go in one message, so the manager gets them as one change. Adding, unlike
// toggling, leaves a window that is already maximised as it is.
void DesktopProbe::Maximize(Xid window)
{
    constexpr uint32_t kAdd = 1;
    constexpr uint32_t kFromPager = 2;
    SendToRoot(window, "_NET_WM_STATE",
               {kAdd, Atom("_NET_WM_STATE_MAXIMIZED_VERT"), Atom("_NET_WM_STATE_MAXIMIZED_HORZ"),
                kFromPager});
}

void DesktopProbe::Activate(Xid window)
{
    // A request in a pager's name counts as the user's own wish; one from an application may be
    // held back by a manager that guards the focus.
    constexpr uint32_t kFromPager = 2;
    SendToRoot(window, "_NET_ACTIVE_WINDOW", {kFromPager, XCB_CURRENT_TIME, 0});
}

void DesktopProbe::Close(Xid window)
{
    if (SaysItsFrames()) {
        constexpr uint32_t kFromPager = 2;
        SendToRoot(window, "_NET_CLOSE_WINDOW", {XCB_CURRENT_TIME, kFromPager});
        return;
    }
    // What a window manager without the desktop's requests does with its close command.
    xcb_client_message_event_t event;
    std::memset(&event, 0, sizeof event);
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = Atom("WM_PROTOCOLS");
    event.data.data32[0] = Atom("WM_DELETE_WINDOW");
    event.data.data32[1] = XCB_CURRENT_TIME;
    // With an empty event mask the server delivers the event to the client that created the
    // window, whatever events it has selected. This asks the window to close and does not destroy
    // it.
    xcb_send_event(C(c_), 0, window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(C(c_));
}

bool DesktopProbe::CanType()
{
    return std::system("command -v xdotool >/dev/null 2>&1") == 0;
}

// Several keys are separated by spaces and pressed in turn, 50 milliseconds apart. They go to
// whatever has the focus, so the window must be active first.
void DesktopProbe::Keys(const std::string& keys)
{
    std::system(("xdotool key --delay 50 " + keys).c_str());
}

// Sends the window a made-up notice of its place without moving it. The size is the real one, so
// that the place is all that can differ from the truth.
void DesktopProbe::TellPlace(Xid window, int x, int y)
{
    const PixelRect inside = InsideRect(window);
    xcb_configure_notify_event_t event;
    std::memset(&event, 0, sizeof event);
    event.response_type = XCB_CONFIGURE_NOTIFY;
    event.event = window;
    event.window = window;
    event.x = int16_t(x);
    event.y = int16_t(y);
    event.width = uint16_t(inside.Width());
    event.height = uint16_t(inside.Height());
    xcb_send_event(C(c_), 0, window, XCB_EVENT_MASK_STRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&event));
    // Sent before anything the program asks after this.
    std::free(xcb_get_input_focus_reply(C(c_), xcb_get_input_focus(C(c_)), nullptr));
}

// Moves by way of the midpoint, with pauses, so that the press, the motion and the release reach
// the manager as separate steps. From (500, 100) to (430, 145) the pointer passes (465, 122).
void DesktopProbe::Drag(int x1, int y1, int x2, int y2)
{
    const auto at = [](int x, int y) { return std::to_string(x) + " " + std::to_string(y); };
    std::system(("xdotool mousemove " + at(x1, y1) + " sleep 0.1 mousedown 1 sleep 0.1 mousemove " +
                 at((x1 + x2) / 2, (y1 + y2) / 2) + " sleep 0.1 mousemove " + at(x2, y2) +
                 " sleep 0.1 mouseup 1")
                    .c_str());
}

void DesktopProbe::Click(int x, int y)
{
    std::system(
        ("xdotool mousemove " + std::to_string(x) + " " + std::to_string(y) + " click 1").c_str());
}

// The program's windows live in this same process, so its events must be handled while waiting;
// merely sleeping would keep them from ever reaching the awaited state.
bool DesktopProbe::WaitFor(const std::function<bool()>& done)
{
    return TestHooks::PumpEventsUntil(done);
}
