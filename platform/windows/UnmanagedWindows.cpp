// Windows without a caption stand outside the window manager's care: the manager neither frames
// them nor offers them in its task lists, and does not hand the keyboard to them or back from
// them. Such a window asks the desktop itself to leave it out of task bars and pagers, and, as
// it goes, gives the keyboard back to the window it belongs to.

#include <QWidget>
#include <algorithm>
#include <vector>

#include "platform/windows/WindowInternal.h"

#if KIYO_HAVE_XCB
#include <QGuiApplication>
#include <cstdlib>
#include <cstring>

#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif

namespace {

#if KIYO_HAVE_XCB

xcb_connection_t* XConnection()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        return nullptr;
    }
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t AtomNamed(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* reply =
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

std::vector<xcb_atom_t> AtomList(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property)
{
    std::vector<xcb_atom_t> atoms;
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        c, xcb_get_property(c, 0, window, property, XCB_ATOM_ATOM, 0, 1024), nullptr);
    if (reply != nullptr && reply->format == 32) {
        const auto* values = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply));
        atoms.assign(values, values + xcb_get_property_value_length(reply) / 4);
    }
    std::free(reply);
    return atoms;
}

#endif

}  // namespace

namespace WindowInternal {

// The states are set before the window is mapped: Qt, mapping it, adds its own states to those
// it finds there (_NET_WM_STATE), and a window manager reads them as it takes a window in.
void KeepOutOfTaskLists(QWidget* top)
{
#if KIYO_HAVE_XCB
    xcb_connection_t* c = XConnection();
    if (c == nullptr) {
        return;
    }
    const auto window = static_cast<xcb_window_t>(top->winId());
    const xcb_atom_t state = AtomNamed(c, "_NET_WM_STATE");
    std::vector<xcb_atom_t> states = AtomList(c, window, state);
    for (const char* skip : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
        const xcb_atom_t atom = AtomNamed(c, skip);
        if (std::find(states.begin(), states.end(), atom) == states.end()) {
            states.push_back(atom);
        }
    }
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, window, state, XCB_ATOM_ATOM, 32,
                        uint32_t(states.size()), states.data());
    xcb_flush(c);
#else
    (void)top;
#endif
}

// Were the window simply unmapped, the keyboard would fall to the screen's root, and a window
// manager that lost track of the focus while the window had it may fail to take it back (its
// request, stamped with an older time than the window's own, is refused): the keys would reach
// no window. So the window hands the keyboard to its owner first, which the manager then sees
// as the active window again.
void GiveKeyboardBack(QWidget* top)
{
#if KIYO_HAVE_XCB
    QWidget* owner = top->parentWidget() != nullptr ? top->parentWidget()->window() : nullptr;
    xcb_connection_t* c = XConnection();
    if (c == nullptr || owner == nullptr || !owner->isVisible() || !top->isActiveWindow() ||
        !top->windowFlags().testFlag(Qt::BypassWindowManagerHint)) {
        return;
    }
    xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, static_cast<xcb_window_t>(owner->winId()),
                        XCB_CURRENT_TIME);
    xcb_flush(c);
#else
    (void)top;
#endif
}

}  // namespace WindowInternal
