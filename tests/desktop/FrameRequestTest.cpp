// The frame a window manager will give a window is asked of it only while it stands: a manager
// that ended without clearing the desktop's list of what it supports (killed, then replaced by
// one that keeps no list, such as twm) still seems to answer frame requests, and a start that
// asked it would wait for an answer that never comes. The list counts while the window the root
// names as the manager's own stands and names itself back.
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <vector>

#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include "DesktopFixture.h"
#include "DesktopProcess.h"
#include "RootMessages.h"

namespace {

// The root's list of what the window manager supports, and the window it names as its own, set
// as a test needs them and put back as they were.
class ManagerLists {
public:
    ManagerLists() : c_(xcb_connect(nullptr, nullptr))
    {
        supported_ = Atom("_NET_SUPPORTED");
        check_ = Atom("_NET_SUPPORTING_WM_CHECK");
        keptList_ = desktop::PropertyValues(c_, Root(), "_NET_SUPPORTED", XCB_ATOM_ATOM);
        keptCheck_ =
            desktop::PropertyValues(c_, Root(), "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW);
    }
    ~ManagerLists()
    {
        Set(supported_, XCB_ATOM_ATOM, keptList_);
        Set(check_, XCB_ATOM_WINDOW, keptCheck_);
        xcb_flush(c_);
        xcb_disconnect(c_);
    }
    // The list names the frame request.
    void ListFrameRequests()
    {
        std::vector<uint32_t> list = keptList_;
        for (const char* name : {"_NET_REQUEST_FRAME_EXTENTS", "_NET_FRAME_EXTENTS"}) {
            if (std::find(list.begin(), list.end(), Atom(name)) == list.end()) {
                list.push_back(Atom(name));
            }
        }
        Set(supported_, XCB_ATOM_ATOM, list);
    }
    // The root names `window` as the manager's; `namesItself`: the window names itself back.
    void NameWindow(uint32_t window, bool namesItself)
    {
        Set(check_, XCB_ATOM_WINDOW, {window});
        if (namesItself) {
            Set(check_, XCB_ATOM_WINDOW, {window}, window);
        }
    }
    void NameNoWindow() { xcb_delete_property(c_, Root(), check_); }
    // A window of the test's own, standing while the test runs.
    uint32_t StandingWindow()
    {
        const xcb_window_t w = xcb_generate_id(c_);
        xcb_create_window(c_, XCB_COPY_FROM_PARENT, w, Root(), -10, -10, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_flush(c_);
        return w;
    }
    // The number of a window that was and is gone, as a killed manager's.
    uint32_t GoneWindow()
    {
        const xcb_window_t w = StandingWindow();
        xcb_destroy_window(c_, w);
        xcb_flush(c_);
        return w;
    }
    void Flush() { free(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr)); }

private:
    xcb_window_t Root() { return xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root; }
    xcb_atom_t Atom(const char* name) { return desktop::InternAtom(c_, name); }
    void Set(xcb_atom_t property, xcb_atom_t type, const std::vector<uint32_t>& values,
             xcb_window_t on = 0)
    {
        if (values.empty()) {
            xcb_delete_property(c_, on != 0 ? on : Root(), property);
            return;
        }
        xcb_change_property(c_, XCB_PROP_MODE_REPLACE, on != 0 ? on : Root(), property, type, 32,
                            uint32_t(values.size()), values.data());
    }

    xcb_connection_t* c_;
    xcb_atom_t supported_ = 0, check_ = 0;
    std::vector<uint32_t> keptList_, keptCheck_;
};

using FrameRequests = DesktopFixture;

}  // namespace

TEST_F(FrameRequests, AreSentOnlyToAWindowManagerThatStillStands)
{
    RootMessages watch;
    ManagerLists lists;
    lists.ListFrameRequests();
    struct Case {
        const char* name;
        std::function<void()> leave;
        bool asks;
    };
    const Case cases[] = {
        {"the list of a manager that is gone, naming its window",
         [&] { lists.NameWindow(lists.GoneWindow(), false); }, false},
        {"the list with no window named", [&] { lists.NameNoWindow(); }, false},
        {"the list naming a window that does not name itself back (its number taken again)",
         [&] { lists.NameWindow(lists.StandingWindow(), false); }, false},
        {"the list of a manager that stands",
         [&] { lists.NameWindow(lists.StandingWindow(), true); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.leave();
        lists.Flush();
        watch.AnswerFrameRequests(c.asks);
        watch.Forget();
        Start([&](Dialog& d, DesktopProbe::Xid id) {
            const std::vector<uint32_t> asked = watch.FrameRequests();
            if (c.asks) {
                EXPECT_NE(std::find(asked.begin(), asked.end(), id), asked.end());
            } else {
                EXPECT_TRUE(asked.empty()) << asked.size() << " frame requests sent";
            }
            Close(d, id);
        });
    }
}
