// Windows without a caption stand outside the window manager's care: the manager neither frames
// them nor offers them in its task lists, and does not hand the keyboard to them or back from
// them. Such a window asks the desktop itself to leave it out of task bars and pagers, and, as
// it goes, gives the keyboard back to the window it belongs to.

#include <QWidget>
#include <algorithm>
#include <vector>

#include "platform/windows/WindowInternal.h"
#include "platform/windows/XDesktop.h"

namespace WindowInternal {

// The states are set before the window is mapped: Qt, mapping it, adds its own states to those
// it finds there (_NET_WM_STATE), and a window manager reads them as it takes a window in.
void KeepOutOfTaskLists(QWidget* top)
{
#if KIYO_HAVE_XCB
    xcb_connection_t* c = XDesktop::Connection();
    if (c == nullptr) {
        return;
    }
    const auto window = static_cast<xcb_window_t>(top->winId());
    const xcb_atom_t state = XDesktop::Atom(c, "_NET_WM_STATE");
    std::vector<uint32_t> states = XDesktop::Values(c, window, state, XCB_ATOM_ATOM);
    for (const char* skip : {"_NET_WM_STATE_SKIP_TASKBAR", "_NET_WM_STATE_SKIP_PAGER"}) {
        const xcb_atom_t atom = XDesktop::Atom(c, skip);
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
    xcb_connection_t* c = XDesktop::Connection();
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
